#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace plumopal::platform {

class DataFolder;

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

  void SetInt(std::string_view key, int value);
  /// JSON has no NaN or infinity: they are stored as 0 and as the largest float.
  void SetFloat(std::string_view key, float value);
  /// Bytes that are not UTF-8 reach the file as U+FFFD.
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  /// Writes the file if anything has changed. After a failure the changes are still waiting for the next call.
  bool Flush();

 private:
  using Value = std::variant<int, float, std::string>;

  bool Load(std::string_view text);
  void Set(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  DataFolder& _folder;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
};

}  // namespace plumopal::platform
