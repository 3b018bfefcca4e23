/*
 * Recognises addresses with the "asset:" scheme and returns the path behind it, if every character
 * is allowed.
 */
#include "core/model/bundled_asset.h"

#include <algorithm>

namespace plumopal {
namespace {

constexpr std::string_view kScheme = "asset:";

// A dot is not allowed, which rules out ".." as well as file extensions: "asset:a.png" gives
// nothing.
bool IsPathLetter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         letter == '_' || letter == '-' || letter == '/';
}

}  // namespace

std::optional<std::string> BundledAssetPath(std::string_view url) {
  if (!url.starts_with(kScheme)) return std::nullopt;
  const std::string_view path = url.substr(kScheme.size());
  if (path.empty() || path.starts_with('/') || !std::ranges::all_of(path, IsPathLetter)) return std::nullopt;
  return std::string(path);
}

}  // namespace plumopal
