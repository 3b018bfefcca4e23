/*
 * Reads members of JSON objects with fallbacks and adds the member's key to any error. Nested
 * reads each add their key in front, so a bad price inside "list" reports "list": "price": an
 * integer was expected.
 */
#include "core/json/json_data_util.h"

#include <fmt/core.h>

namespace plumopal::JsonDataUtil {
namespace {

/// Puts the key before the message of whatever `read` throws, so that the log shows the way to the damage.
template <class Read>
decltype(auto) Within(std::string_view key, const Read& read) {
  try {
    return read();
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("\"{}\": {}", key, error.what()));
  }
}

template <class T, class Conversion>
T Member(const Json& node, std::string_view key, T fallback, Conversion conversion) {
  const Json* member = node.Find(key);
  // Only absence gives the fallback; a member that is present but null goes on to the conversion,
  // which throws.
  if (!member) return fallback;
  return Within(key, [&]() -> T { return std::invoke(conversion, *member); });
}

}  // namespace

std::string String(const Json& node, std::string_view key, std::string_view fallback) {
  return Member(node, key, std::string(fallback), &Json::AsString);
}

int Int(const Json& node, std::string_view key, int fallback) { return Member(node, key, fallback, &Json::AsInt); }

float Float(const Json& node, std::string_view key, float fallback) {
  return Member(node, key, fallback, &Json::AsFloat);
}

bool Bool(const Json& node, std::string_view key, bool fallback) { return Member(node, key, fallback, &Json::AsBool); }

std::string Unique(const Json& node) { return String(node, "id"); }

const Json::Array& Array(const Json& node, std::string_view key) {
  // Outside Within, because the message from At already names the key.
  const Json& member = node.At(key);
  // The return type is spelled out because a lambda would otherwise return a copy, and the caller
  // would get a reference to a dead temporary.
  return Within(key, [&]() -> const Json::Array& { return member.AsArray(); });
}

std::vector<std::string> Texts(const Json& node, std::string_view key) {
  std::vector<std::string> texts;
  for (const Json& element : Array(node, key)) texts.push_back(Within(key, [&] { return element.AsText(); }));
  return texts;
}

void ForEach(const Json& node, std::string_view key, const std::function<void(const Json&)>& action) {
  const Json* list = node.Find(key);
  if (!list) return;
  Within(key, [&] {
    if (list->IsArray()) {
      for (const Json& element : list->AsArray()) action(element);
    } else if (list->IsObject()) {
      // For {"apple": 3} the action receives {"id": "apple", "value": 3}. That object is a
      // temporary, so the action must not keep a reference to it.
      for (const auto& [name, value] : list->AsObject()) action(Json::Members{{"id", name}, {"value", value}});
    }
  });
}

}  // namespace plumopal::JsonDataUtil
