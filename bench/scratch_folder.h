/*
 * Makes a uniquely named folder in the system's temporary directory on construction and deletes
 * the whole tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace plumopal::bench {

/// A data folder of its own, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp fills in the six X's in place, so it needs this writable copy of the pattern.
    std::string name = std::filesystem::temp_directory_path() / "plumopal-bench-XXXXXX";
    if (!mkdtemp(name.data()))
      throw std::runtime_error("cannot make a folder in " + std::filesystem::temp_directory_path().string());
    _path = name;
  }
  ~ScratchFolder() {
    // With an error code remove_all does not throw for a file it cannot delete.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace plumopal::bench
