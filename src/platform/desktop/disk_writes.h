#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/folder.h"

namespace plumopal::platform {

/// Writes to an unfinished file beside `target`, which the commit syncs and renames.
std::unique_ptr<FileReplacement> BeginDiskReplacement(const std::filesystem::path& target, FileAccess access);

/// Logs that `path` lies outside its folder, and gives a replacement that fails every call.
std::unique_ptr<FileReplacement> RefusedReplacement(std::string_view path);

/// Adds all of `bytes` or none of them.
bool AppendToDiskFile(const std::filesystem::path& file, std::string_view bytes);

bool IsUnfinishedFile(const std::filesystem::path& file);

/// Removes the unfinished files in `folder` that no running program is still writing.
void RemoveUnfinishedFiles(const std::filesystem::path& folder);

}  // namespace plumopal::platform
