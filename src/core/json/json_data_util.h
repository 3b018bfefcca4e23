#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"

/// Readers of an object's members. An absent member gives the fallback; one of another type, `null` included,
/// throws a `JsonError` that names it.
namespace plumopal::JsonDataUtil {

std::string String(const Json& node, std::string_view key, std::string_view fallback = {});
int Int(const Json& node, std::string_view key, int fallback = 0);
float Float(const Json& node, std::string_view key, float fallback = 0);
bool Bool(const Json& node, std::string_view key, bool fallback = false);

/// A record's "id"; empty when it has none.
std::string Unique(const Json& node);

/// An array that must be there.
const Json::Array& Array(const Json& node, std::string_view key);
/// The same, with each element taken as its text.
std::vector<std::string> Texts(const Json& node, std::string_view key);

/// Runs the action for each element of an array member, or for each member of an object member as
/// {"id": name, "value": value}. Does nothing for any other member and for an absent one.
void ForEach(const Json& node, std::string_view key, const std::function<void(const Json&)>& action);

}  // namespace plumopal::JsonDataUtil
