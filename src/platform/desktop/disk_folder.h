#pragma once

#include <filesystem>
#include <vector>

#include "platform/folder.h"

namespace plumopal::platform {

/// A folder on the local disk.
class DiskFolder : public DataFolder {
 public:
  explicit DiskFolder(const std::filesystem::path& root);

  bool Exists(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
  std::optional<std::string> Locate(std::string_view path) const override;

  std::unique_ptr<FileReplacement> BeginReplace(std::string_view path, FileAccess access) override;
  bool Append(std::string_view path, std::string_view bytes) override;
  bool Remove(std::string_view path) override;
  bool SetAside(std::string_view path) override;
  std::uint64_t SizeOf(std::string_view path) const override;
  std::uint64_t FreeSpace() const override;

  const std::filesystem::path& Root() const { return _root; }

 private:
  /// Nothing when the path could leave the root.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  std::filesystem::path _root;
};

/// Creates the data folder when it is missing, clears what a crash left half-written in it, and returns it.
/// Throws PlatformError when the game could not save there.
std::filesystem::path PrepareDataFolder(const std::filesystem::path& root);

/// Where the episodes that a video may be played from lie: the bundled ones, and those downloaded into the data
/// folder. No other file of either folder is ever opened as a video.
std::vector<std::filesystem::path> EpisodeFolders(const DiskFolder& assets, const DiskFolder& data);

/// The assets that were built or installed with the running program.
std::filesystem::path InstalledAssetFolder();

}  // namespace plumopal::platform
