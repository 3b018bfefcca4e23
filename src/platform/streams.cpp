/*
 * Sorts an address by its form and picks who answers. Direct MP4 addresses and allowed files
 * become a one-stream manifest here, without AskSite; other web addresses and video ids go to
 * AskSite; the rest throws.
 */
#include "platform/streams.h"

#include <algorithm>
#include <cctype>

#include "platform/allowed_files.h"
#include "platform/http.h"

namespace plumopal::platform {
namespace {

// An http or https address whose path, without query or fragment, ends in ".mp4".
bool IsDirectMp4(const std::string& address) {
  if (!IsWebAddress(address)) return false;
  std::string path = address.substr(0, address.find_first_of("?#"));
  std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
  // The slash is sought past "://", so a bare host named "clip.mp4" does not pass for a file.
  return path.ends_with(".mp4") && path.find('/', path.find("://") + 3) != std::string::npos;
}

StreamManifest ItselfAsMp4(std::string url) { return {.muxed = {{.container = "mp4", .url = std::move(url)}}}; }

}  // namespace

bool IsVideoId(const std::string& text) {
  constexpr std::size_t kLength = 11;
  const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
  // The length is tested first, as front() on an empty string is undefined.
  return text.size() == kLength && text.front() != '-' && std::ranges::all_of(text, allowed);
}

StreamResolver::StreamResolver(std::vector<std::filesystem::path> episodeFolders)
    : _episodeFolders(std::move(episodeFolders)) {}

StreamManifest StreamResolver::Resolve(const std::string& address) {
  // Must precede the next test, which a direct MP4 address would also pass.
  if (IsDirectMp4(address)) return ItselfAsMp4(address);
  if (IsWebAddress(address) || IsVideoId(address)) return AskSite(address);
  if (AllowedVideoFile(address, _episodeFolders)) return ItselfAsMp4(address);
  throw StreamError("\"" + address + "\" is neither a web address, a video id nor an episode's file");
}

}  // namespace plumopal::platform
