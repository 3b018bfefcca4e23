/*
 * Decides whether an address may be opened, and gives the caller a stream either way: one that
 * decodes it, or one that has already failed.
 */
#include "platform/desktop/ffmpeg_video.h"

#include <utility>

#include "platform/allowed_files.h"
#include "platform/desktop/ffmpeg_stream.h"
#include "platform/http.h"

namespace plumopal::platform {

namespace fs = std::filesystem;

std::optional<std::string> LibraryAddress(const std::string& address, const std::vector<fs::path>& allowedFolders) {
  if (IsWebAddress(address)) return address;
  if (std::optional<fs::path> file = AllowedVideoFile(address, allowedFolders)) return "file:" + file->string();
  return std::nullopt;
}

FfmpegVideo::FfmpegVideo(std::vector<fs::path> allowedFolders) : _folders(std::move(allowedFolders)) {}

std::unique_ptr<VideoStream> FfmpegVideo::Open(const std::string& address) {
  std::optional<std::string> url = LibraryAddress(address, _folders);
  // A refusal travels through the stream's status and error text, so callers need no null check
  // for it.
  if (!url) return std::make_unique<ffmpeg::FfmpegStream>("not a web address nor a file in an allowed folder");
  // Relies on the prefix that `LibraryAddress` puts before local paths.
  const bool isWeb = !url->starts_with("file:");
  return std::make_unique<ffmpeg::FfmpegStream>(std::move(*url), isWeb);
}

}  // namespace plumopal::platform
