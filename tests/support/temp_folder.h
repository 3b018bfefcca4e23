#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal::test {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// Creates the folders on the way.
  void Write(const std::filesystem::path& name, std::string_view bytes) const;
  /// Empty for a missing file.
  std::string Read(const std::filesystem::path& name) const;
  /// What lies directly in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path _path;
};

}  // namespace plumopal::test
