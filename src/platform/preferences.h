#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace plumopal::platform {

class DataFolder;

/// How soon a change must reach the disk.
enum class Urgency {
  /// With the next write of any kind.
  AtOnce,
  /// With the next write that something urgent, a pause, a quit or an explicit Flush asks for. For a value that changes
  /// many times a second and that a crash may set back a little: a best score rising with every point.
  CanWait,
};

/// Small values under text keys, kept in the data folder's prefs.json. Changes stay in memory until Flush.
/// A getter gives `fallback` when the key is missing or holds another kind of value.
class Preferences {
 public:
  /// Loads the file; a damaged one is set aside and the store starts empty. `folder` must outlive the store.
  explicit Preferences(DataFolder& folder);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  /// Also reads an integer, because JSON tools write 50.0 as 50.
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value, Urgency urgency = Urgency::AtOnce);
  /// JSON has no NaN or infinity: they are stored as 0 and as the largest float.
  void SetFloat(std::string_view key, float value);
  /// Bytes that are not UTF-8 reach the file as U+FFFD.
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  /// Writes the file if anything has changed. After a failure the changes are still waiting for the next call.
  bool Flush();
  /// Flush, when an urgent change is waiting; the ones that can wait go along, as the file is written whole.
  bool FlushUrgent();

 private:
  using Value = std::variant<int, float, std::string>;

  bool Load(std::string_view text);
  void Set(std::string_view key, Value value, Urgency urgency = Urgency::AtOnce);
  template <class T>
  const T* Find(std::string_view key) const;

  DataFolder& _folder;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
  bool _waiting = false;
};

}  // namespace plumopal::platform
