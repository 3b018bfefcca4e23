#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace plumopal::platform {

/// The real path, symbolic links resolved, of the existing MP4 file (a regular file whose real name ends in ".mp4")
/// that an absolute system path names, when it lies inside one of the folders. Nothing for anything else, so that no
/// address can have a save, a setting or any other file read as a video.
std::optional<std::filesystem::path> AllowedVideoFile(std::string_view path,
                                                      const std::vector<std::filesystem::path>& folders);

}  // namespace plumopal::platform
