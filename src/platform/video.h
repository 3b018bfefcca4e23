#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumopal::platform {

/// What a video holds, known once it is open.
struct VideoFormat {
  int width = 0;
  int height = 0;
  double framesPerSecond = 0;
  std::int64_t frameCount = 0;
  double seconds = 0;
  /// 0 for a silent video.
  int sampleRate = 0;
};

/// One decoded picture: opaque RGBA, bottom row first.
struct VideoPicture {
  /// Counted from 0.
  std::int64_t frame = 0;
  /// When it is shown, from the start of the video.
  double seconds = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

enum class VideoStatus {
  Opening,
  Decoding,
  Ended,   ///< Everything is decoded; what is queued can still be taken.
  Failed,  ///< Not found, refused, damaged, cut short, or the connection dropped.
};

/// One open video, decoded a little ahead on a thread of its own. Its owner reads it at its own pace: the stream has
/// no clock. Destroying it stops the thread at once, even in the middle of a slow connection.
class VideoStream {
 public:
  virtual ~VideoStream() = default;

  virtual VideoStatus Status() const = 0;
  /// For the log, once Failed.
  virtual std::string ErrorText() const = 0;
  /// Zeros while Opening or when it failed to open.
  virtual VideoFormat Format() const = 0;

  /// How far from the start pictures and sound are decoded without a gap: the owner can show the video up to there.
  /// Where one of them has a gap in the video, or stops before the other, the decoder does not wait for it there.
  /// The whole length once Ended.
  virtual double ReadyUntil() const = 0;
  /// The last picture due at `seconds`, dropping the earlier ones; nothing when none is due or it was already taken.
  virtual std::optional<VideoPicture> TakePicture(double seconds) = 0;
  /// Appends the stereo samples, left and right in turn, from where the last call stopped up to `seconds`.
  virtual void TakeSound(double seconds, std::vector<float>& stereo) = 0;
  /// Drops what is queued and goes on decoding from that frame, which the next picture then shows.
  virtual void Seek(std::int64_t frame) = 0;
};

/// Opens videos: H.264 and AAC in MP4.
class Video {
 public:
  virtual ~Video() = default;

  /// An http or https address, or the system's path of a file inside one of the folders that the platform allows.
  /// Anything else is refused: the stream is Failed from the start.
  [[nodiscard]] virtual std::unique_ptr<VideoStream> Open(const std::string& address) = 0;
};

}  // namespace plumopal::platform
