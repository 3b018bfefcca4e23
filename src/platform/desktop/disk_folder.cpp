/*
 * Serves files below one root by relative path. Resolve turns a path into a location or refuses
 * it, Locate further demands a regular file, and the other methods build on these two. Replacing
 * and appending are handed to the disk write functions, which also mark the unfinished files that
 * List leaves out. Failures come back as nothing, false or zero, while the folder functions at the
 * end may throw.
 */
#include "platform/desktop/disk_folder.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "platform/desktop/disk_writes.h"
#include "platform/log.h"
#include "platform/platform_error.h"

namespace plumopal::platform {

namespace fs = std::filesystem;

DiskFolder::DiskFolder(const fs::path& root) : _root(fs::absolute(root)) {}

// Checks each step of the path: for "a/b" first root/a, then root/a/b. A name that does not exist
// yet passes, so that new files can be created.
std::optional<fs::path> DiskFolder::Resolve(std::string_view path) const {
  // Appending an absolute path with /= would replace the root, and a NUL would cut the name short
  // in system calls.
  if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return std::nullopt;
  fs::path resolved = _root;
  for (const fs::path& name : fs::path(path)) {
    resolved /= name;
    std::error_code error;
    if (name == ".." || fs::is_symlink(resolved, error)) return std::nullopt;
  }
  return resolved;
}

std::optional<std::string> DiskFolder::Locate(std::string_view path) const {
  const std::optional<fs::path> file = Resolve(path);
  std::error_code error;
  if (!file || !fs::is_regular_file(*file, error)) return std::nullopt;
  return file->string();
}

bool DiskFolder::Exists(std::string_view path) const { return Locate(path).has_value(); }

std::optional<std::string> DiskFolder::Read(std::string_view path) const {
  const std::optional<std::string> file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary | std::ios::ate);
  const std::streamsize size = stream.tellg();
  // A failed open also ends here, since tellg then gives -1. An empty file passes and gives an
  // empty string.
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

// Paths are relative to the root, not to `folder`, so they can be passed straight to Read. Links
// are left out, as Resolve would refuse them. A missing folder gives an empty list.
std::vector<std::string> DiskFolder::List(std::string_view folder) const {
  const std::optional<fs::path> start = folder.empty() ? _root : Resolve(folder);
  if (!start) return {};
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(*start, error), end; entry != end; entry.increment(error)) {
    if (fs::is_regular_file(entry->symlink_status(error)) && !IsUnfinishedFile(entry->path())) {
      paths.push_back(entry->path().lexically_relative(_root).string());
    }
  }
  std::ranges::sort(paths);
  return paths;
}

std::unique_ptr<FileReplacement> DiskFolder::BeginReplace(std::string_view path, FileAccess access) {
  const std::optional<fs::path> file = Resolve(path);
  return file ? BeginDiskReplacement(*file, access) : RefusedReplacement(path);
}

bool DiskFolder::Append(std::string_view path, std::string_view bytes) {
  const std::optional<fs::path> file = Resolve(path);
  return file ? AppendToDiskFile(*file, bytes) : RefusedReplacement(path)->Write(bytes);
}

// Having nothing to remove counts as success.
bool DiskFolder::Remove(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  if (!file) return true;
  std::error_code error;
  fs::remove(*file, error);
  if (error) Log::Error("Cannot remove {}: {}", *file, error.message());
  return !error;
}

// "save" becomes "save.damaged", replacing an earlier file of that name.
bool DiskFolder::SetAside(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  if (!file) return false;
  std::error_code error;
  fs::rename(*file, *file + ".damaged", error);
  if (error) Log::Error("Cannot set the damaged {} aside: {}", *file, error.message());
  return !error;
}

std::uint64_t DiskFolder::SizeOf(std::string_view path) const {
  const std::optional<std::string> file = Locate(path);
  if (!file) return 0;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(*file, error);
  return error ? 0 : size;
}

std::uint64_t DiskFolder::FreeSpace() const {
  std::error_code error;
  const fs::space_info space = fs::space(_root, error);
  return error ? 0 : space.available;
}

fs::path PrepareDataFolder(const fs::path& root) {
  std::error_code error;
  fs::create_directories(root, error);
  // access reports through errno, which is copied so that both failures share one throw. Without
  // the X permission, files inside could not be reached.
  if (!error && access(root.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw PlatformError(fmt::format("cannot use the data folder \"{}\": {}", root.string(), error.message()));
  RemoveUnfinishedFiles(root);
  return root;
}

std::vector<fs::path> EpisodeFolders(const DiskFolder& assets, const DiskFolder& data) {
  return {assets.Root() / "Cartoons", data.Root()};
}

fs::path InstalledAssetFolder() {
  // A program at /usr/bin/game gives /usr/share/plumopal.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "plumopal";
}

}  // namespace plumopal::platform
