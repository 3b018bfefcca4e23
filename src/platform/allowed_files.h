#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace plumopal::platform {

/// The real path, symbolic links resolved, of the existing regular file that an absolute system path names, when it
/// lies inside one of the folders. Nothing for anything else.
std::optional<std::filesystem::path> AllowedFile(std::string_view path,
                                                 const std::vector<std::filesystem::path>& folders);

}  // namespace plumopal::platform
