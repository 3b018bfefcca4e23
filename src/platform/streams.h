#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumopal::platform {

/// One stream that carries both the picture and the sound of a video.
struct MuxedStream {
  /// The container's usual file extension in lower case: "mp4", "webm"...
  std::string container;
  /// The picture's height in rows: higher is better. 0 when the site does not say.
  int videoQuality = 0;
  /// What the video player opens: a direct http or https address, or a bundled episode's path.
  std::string url;
};

/// The streams of one video, in the order in which the site lists them.
struct StreamManifest {
  std::vector<MuxedStream> muxed;
};

/// A video's streams could not be found. The message is one line, for the log.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Finds the streams of an episode from its address. Safe to use from any thread.
class StreamResolver {
 public:
  virtual ~StreamResolver() = default;

  /// Blocks until the answer is known, for at most the adapter's time limit, so call it on a worker task.
  /// - the system path of an MP4 file inside the episode folders, and an http or https address whose path ends in
  ///   ".mp4", are one MP4 stream of themselves;
  /// - any other http or https address, or a bare video id, is asked of the video site;
  /// - anything else (other schemes, other files, text that starts with '-') is refused.
  /// Throws StreamError when the address is refused or the site fails.
  StreamManifest Resolve(const std::string& address);

 protected:
  /// Bundled and downloaded episodes lie in these folders.
  explicit StreamResolver(std::vector<std::filesystem::path> episodeFolders);

 private:
  /// An http or https address, or a bare video id, that is no direct file. Throws StreamError.
  virtual StreamManifest AskSite(const std::string& address) = 0;

  std::vector<std::filesystem::path> _episodeFolders;
};

/// Whether the text is a video id as the site writes it in its addresses: eleven letters, digits, '-' or '_', and
/// not starting with '-'.
bool IsVideoId(const std::string& text);

}  // namespace plumopal::platform
