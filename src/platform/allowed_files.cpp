/*
 * Resolves the path first and tests the result, so a link or ".." is judged by the file it leads
 * to.
 */
#include "platform/allowed_files.h"

#include <algorithm>
#include <system_error>

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;

bool IsInside(const fs::path& path, const fs::path& folder) {
  // Compares whole path parts: /videos2/a.mp4 is not inside /videos, and neither is the folder
  // itself.
  const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end() && rest != path.end();
}

}  // namespace

std::optional<fs::path> AllowedVideoFile(std::string_view path, const std::vector<fs::path>& folders) {
  const fs::path given(path);
  if (path.empty() || !given.is_absolute() || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::error_code error;
  fs::path real = fs::canonical(given, error);
  if (error || !fs::is_regular_file(real, error) || real.extension() != ".mp4") return std::nullopt;
  for (const fs::path& folder : folders) {
    // A folder that can't be resolved is skipped; the others still count.
    const fs::path realFolder = fs::canonical(folder, error);
    if (!error && IsInside(real, realFolder)) return real;
  }
  return std::nullopt;
}

}  // namespace plumopal::platform
