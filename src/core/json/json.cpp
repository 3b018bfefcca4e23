/*
 * Implements the typed reads of a JSON value. Most readers end in As, which checks the stored
 * alternative and throws on a mismatch; the numeric ones first decide which of the two stored
 * number forms they have. At builds on Find in the same way, turning an absent member into an
 * error.
 */
#include "core/json/json.h"

#include <cmath>
#include <limits>
#include <ranges>

#include <fmt/core.h>

namespace plumopal {

// Can be defined here rather than in the header because its callers are all in this file.
template <class T>
const T& Json::As(std::string_view expected) const {
  const T* value = std::get_if<T>(&_value);
  if (!value) throw JsonError(fmt::format("{} was expected", expected));
  return *value;
}

bool Json::AsBool() const { return As<bool>("true or false"); }

int Json::AsInt() const {
  const std::int64_t value = As<std::int64_t>("an integer");
  if (!std::in_range<int>(value)) throw JsonError("the integer is too large");
  return static_cast<int>(value);
}

float Json::AsFloat() const {
  // Integers go through AsInt and keep its 32-bit limit: 3000000000 throws here, while 3e9 is
  // stored as a double and passes.
  if (std::holds_alternative<std::int64_t>(_value)) return static_cast<float>(AsInt());
  const double value = AsDouble();
  // Checked before the cast, since converting a double beyond the range of float is undefined.
  if (std::abs(value) > std::numeric_limits<float>::max()) throw JsonError("the number is too large");
  return static_cast<float>(value);
}

double Json::AsDouble() const {
  if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
  return As<double>("a number");
}

const std::string& Json::AsString() const { return As<std::string>("a string"); }

std::string Json::AsText() const {
  if (const auto* integer = std::get_if<std::int64_t>(&_value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&_value)) return fmt::format("{}", *real);
  return AsString();
}

const Json::Array& Json::AsArray() const { return As<Array>("an array"); }

const Json::Members& Json::AsObject() const { return As<Members>("an object"); }

const Json* Json::Find(std::string_view key) const {
  // Walks from the back so that the last duplicate wins: {"a":1,"a":2} gives 2 for "a". A member
  // that holds null is still found.
  for (const auto& [name, value] : AsObject() | std::views::reverse) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::At(std::string_view key) const {
  const Json* member = Find(key);
  if (!member) throw JsonError(fmt::format("\"{}\" is missing", key));
  return *member;
}

}  // namespace plumopal
