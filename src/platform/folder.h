#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal::platform {

/// Files below one root. Paths are relative, with "/" between names. A path that could leave the root ("..", a
/// leading "/", a NUL, a symbolic link) names no file. Safe to use from any thread.
class Folder {
 public:
  virtual ~Folder() = default;

  /// Whether the path names a file (not a folder).
  virtual bool Exists(std::string_view path) const = 0;
  /// The file's bytes; nothing when it is missing or cannot be read.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// The paths, from the root and sorted, of all files at any depth below `folder` ("" for the root).
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
  /// The system's own path of an existing file, for a library that insists on opening it itself.
  virtual std::optional<std::string> Locate(std::string_view path) const = 0;
};

enum class FileAccess { Everyone, OwnerOnly };

/// The next content of a file, written piece by piece. Destroying it without a Commit leaves no trace.
class FileReplacement {
 public:
  virtual ~FileReplacement() = default;

  /// After one failure every later call fails too.
  [[nodiscard]] virtual bool Write(std::string_view bytes) = 0;
  /// Puts the content on the disk and gives it the file's name, in one step that a crash cannot split.
  [[nodiscard]] virtual bool Commit() = 0;
};

/// The folder that the game keeps between runs. A failed write logs its cause, returns false and leaves the old file
/// whole.
class DataFolder : public Folder {
 public:
  /// Never null: a replacement that could not begin fails at its first call.
  virtual std::unique_ptr<FileReplacement> BeginReplace(std::string_view path, FileAccess access) = 0;
  /// Adds to the end of the file, which is created when missing.
  [[nodiscard]] virtual bool Append(std::string_view path, std::string_view bytes) = 0;
  /// True when the file is gone afterwards, also when there was none.
  virtual bool Remove(std::string_view path) = 0;
  /// Renames an unreadable file to `<path>.damaged`, so that the next save does not destroy it.
  virtual bool SetAside(std::string_view path) = 0;
  /// In bytes; 0 for a missing file.
  virtual std::uint64_t SizeOf(std::string_view path) const = 0;
  /// The bytes that can still be written.
  virtual std::uint64_t FreeSpace() const = 0;

  /// Creates or replaces the file atomically, and logs the size and checksum of what it is about to give the name.
  [[nodiscard]] bool Replace(std::string_view path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
};

/// A 64-bit FNV-1a hash: the checksum with which the log names each save.
std::uint64_t Checksum(std::string_view bytes);

}  // namespace plumopal::platform
