#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/video.h"

namespace plumopal::platform {

/// Videos through FFmpeg's libraries, each decoded on a thread of its own. Only the file, http and https protocols,
/// the MP4 container, H.264 and AAC are let in.
class FfmpegVideo final : public Video {
 public:
  /// Local files are opened only inside these folders, and only when they are MP4 files.
  explicit FfmpegVideo(std::vector<std::filesystem::path> allowedFolders);

  std::unique_ptr<VideoStream> Open(const std::string& address) override;

 private:
  std::vector<std::filesystem::path> _folders;
};

/// What FFmpeg is given for an address: the web address itself, or "file:" and the real path of an MP4 file that
/// lies inside one of the folders, symbolic links resolved. Nothing for anything else.
std::optional<std::string> LibraryAddress(const std::string& address,
                                          const std::vector<std::filesystem::path>& allowedFolders);

}  // namespace plumopal::platform
