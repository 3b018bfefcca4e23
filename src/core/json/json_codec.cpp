#include <nlohmann/json.hpp>

#include "core/json/json.h"

namespace plumopal {

/// Between `Json` and the JSON library, which is slow to compile and so stays in this file.
class JsonCodec final : public nlohmann::json::json_sax_t {
 public:
  static Json Read(std::string_view text) {
    // The library would take a NUL for the end of the text and overlook what follows.
    if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a NUL");
    JsonCodec reader;
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader._root);
  }

  static nlohmann::ordered_json Convert(const Json& json) {
    return std::visit([](const auto& value) { return ConvertValue(value); }, json._value);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t& /*value*/) override { throw JsonError("JSON has no binary values"); }

  bool start_array(std::size_t /*size*/) override { return Open(Json::Array()); }
  bool end_array() override { return Close(); }
  bool start_object(std::size_t /*size*/) override { return Open(Json::Members()); }
  bool end_object() override { return Close(); }
  bool key(std::string& name) override {
    std::get<Json::Members>(_open.back()._value).emplace_back(std::move(name), Json());
    return true;
  }

  // The library's own message quotes the damaged bytes, which have no place in the log.
  bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::json::exception&) override {
    throw JsonError("the text is not JSON at byte " + std::to_string(position));
  }

 private:
  template <class T>
  static nlohmann::ordered_json ConvertValue(const T& value) {
    return value;
  }

  static nlohmann::ordered_json ConvertValue(std::monostate /*null*/) { return nullptr; }

  static nlohmann::ordered_json ConvertValue(const Json::Array& elements) {
    auto array = nlohmann::ordered_json::array();
    for (const Json& element : elements) array.push_back(Convert(element));
    return array;
  }

  static nlohmann::ordered_json ConvertValue(const Json::Members& members) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members) object[name] = Convert(value);
    return object;
  }

  bool Add(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (auto* array = std::get_if<Json::Array>(&_open.back()._value)) {
      array->push_back(std::move(value));
    } else {
      std::get<Json::Members>(_open.back()._value).back().second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    if (std::ssize(_open) == Json::kMaxDepth) throw JsonError("the text is nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    Json container = std::move(_open.back());
    _open.pop_back();
    return Add(std::move(container));
  }

  /// The arrays and objects that have begun and not yet ended, the innermost last.
  std::vector<Json> _open;
  Json _root;
};

Json Json::Parse(std::string_view text) { return JsonCodec::Read(text); }

std::string Json::ToText() const {
  constexpr int kOneLine = -1;
  return JsonCodec::Convert(*this).dump(kOneLine, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plumopal
