#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/streams.h"

namespace plumopal::platform {

struct YtDlpOptions {
  /// Looked up on PATH when it has no '/'.
  std::string program = "yt-dlp";
  /// The program is killed after this long.
  std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
};

/// Asks the video site through the yt-dlp program, when it is installed. It is run without a shell, without the
/// user's configuration and cache, and never with more than the one address.
class YtDlpStreams final : public StreamResolver {
 public:
  YtDlpStreams(std::vector<std::filesystem::path> episodeFolders, YtDlpOptions options = {});

 private:
  StreamManifest AskSite(const std::string& address) override;

  YtDlpOptions _options;
};

/// The muxed streams of what yt-dlp prints for one video with -J: the formats with a direct http or https address that
/// are not said to lack the picture or the sound. Throws StreamError when the text is no such description.
StreamManifest ManifestFromYtDlp(const std::string& json);

}  // namespace plumopal::platform
