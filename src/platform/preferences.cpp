/*
 * Reads a flat JSON object into a map once, in the constructor, and answers the getters from that
 * map. Setters and DeleteKey touch only memory and raise a flag: _changed for what is urgent,
 * _waiting for what can wait. FlushUrgent looks at the first flag alone, Flush at both. A write
 * replaces the whole file and clears both flags.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/folder.h"
#include "platform/log.h"

namespace plumopal::platform {
namespace {

constexpr std::string_view kFileName = "prefs.json";

// NaN is handled first, because clamping would not turn it into a number. The clamp must come
// before the cast: 1e300 becomes the largest float, while casting it directly would be undefined.
float FiniteFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

bool FitsInt(double value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : _folder(folder) {
  if (!folder.Exists(kFileName)) return;
  if (const std::optional<std::string> text = folder.Read(kFileName); text && Load(*text)) return;
  // Load stores keys as it goes, so {"a": 1, "b": null} leaves "a" behind when "b" makes it fail.
  _values.clear();
  if (folder.SetAside(kFileName)) Log::Warning("{0} cannot be read and was set aside as {0}.damaged", kFileName);
}

bool Preferences::Load(std::string_view text) {
  // Parsing and destroying a document use no recursion, but copying one does: only references here.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && FitsInt(value.get<double>())) {
      _values[key] = value.get<int>();
    } else if (value.is_number()) {
      // Whole numbers beyond int land here too: 3000000000 is kept as a float.
      _values[key] = FiniteFloat(value.get<double>());
    } else {
      return false;
    }
  }
  return true;
}

// Null stands for both a missing key and another kind of value, so the getters need one test for
// their fallback. The pointer leads into the map and must not be kept across a change.
template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value, Urgency urgency) { Set(key, value, urgency); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, FiniteFloat(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value, Urgency urgency) {
  // The comparison includes the kind: int 1 over float 1 counts as a change, int 1 over int 1
  // costs no write.
  if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  (urgency == Urgency::AtOnce ? _changed : _waiting) = true;
}

void Preferences::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

bool Preferences::FlushUrgent() { return !_changed || Flush(); }

bool Preferences::Flush() {
  if (!_changed && !_waiting) return true;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
  }
  // With the default error handler, dump would throw on a string that is not UTF-8.
  const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (!_folder.Replace(kFileName, text, FileAccess::OwnerOnly)) return false;
  _changed = false;
  _waiting = false;
  return true;
}

}  // namespace plumopal::platform
