#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plumopal {

/// A text is not JSON, or not the JSON that its reader expects.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value, safe to make from any bytes. Nothing converts silently: whatever is asked of a value of another
/// type throws `JsonError`, so that one `catch` around a reader covers every kind of damage.
class Json {
 public:
  using Array = std::vector<Json>;
  /// In the order of the text.
  using Members = std::vector<std::pair<std::string, Json>>;

  /// How deep arrays and objects may lie inside each other.
  static constexpr int kMaxDepth = 64;

  /// Throws when the text is malformed, cut short, not UTF-8 or nested too deeply.
  static Json Parse(std::string_view text);

  /// Null.
  Json() = default;
  Json(bool value) : _value(value) {}
  Json(int value) : _value(std::int64_t{value}) {}
  Json(std::int64_t value) : _value(value) {}
  Json(double value) : _value(value) {}
  Json(const char* value) : _value(std::string(value)) {}
  Json(std::string value) : _value(std::move(value)) {}
  Json(Array value) : _value(std::move(value)) {}
  Json(Members value) : _value(std::move(value)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Members>(_value); }

  bool AsBool() const;
  /// A number that is written without fraction or exponent and fits 32 bits.
  int AsInt() const;
  /// What `AsInt` takes, or a number with a fraction or an exponent that fits single precision.
  float AsFloat() const;
  /// Any number.
  double AsDouble() const;
  const std::string& AsString() const;
  /// A string, or a number's decimal text.
  std::string AsText() const;
  const Array& AsArray() const;
  const Members& AsObject() const;

  /// The object's member, or null when it has none. Of two with one name the later counts.
  const Json* Find(std::string_view key) const;
  /// A member that must be there.
  const Json& At(std::string_view key) const;

  /// On one line. Bytes that are not UTF-8 become U+FFFD.
  std::string ToText() const;

 private:
  friend class JsonCodec;

  template <class T>
  const T& As(std::string_view expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace plumopal
