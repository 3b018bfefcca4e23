#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/ffmpeg_objects.h"
#include "platform/video.h"

namespace plumopal::platform::ffmpeg {

/// One video, read and decoded on a thread of its own into queues of pictures and sound that the player takes from.
class FfmpegStream final : public VideoStream {
 public:
  FfmpegStream(std::string url, bool isWeb);
  /// A stream that failed before it began.
  explicit FfmpegStream(std::string error);
  ~FfmpegStream() override;

  VideoStatus Status() const override;
  std::string ErrorText() const override;
  VideoFormat Format() const override;
  double ReadyUntil() const override;
  std::optional<VideoPicture> TakePicture(double seconds) override;
  void TakeSound(double seconds, std::vector<float>& stereo) override;
  void Seek(std::int64_t frame) override;

 private:
  /// Under the lock: empties the queues, which refill from that moment.
  void Restart(double seconds);
  double SoundUntil() const;
  /// Under the lock.
  bool HasRoom() const;
  /// Under the lock.
  bool IsSoundFull() const;

  // The decoding thread's.
  static int Interrupt(void* self);
  void Run();
  void Open();
  void Decode();
  void SeekTo(std::int64_t frame);
  void Feed(AVCodecContext* decoder, const AVPacket* packet, int index, std::uint64_t generation);
  void Drain(AVCodecContext* decoder, int index, std::uint64_t generation);
  void Receive(AVCodecContext* decoder, int index, std::uint64_t generation);
  void AddPicture(const AVFrame& frame, double seconds, std::uint64_t generation);
  void AddSound(const AVFrame& frame, double seconds, std::uint64_t generation);
  void Finish(std::uint64_t generation);

  const std::string _url;
  const bool _isWeb = false;

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  bool _stop = false;
  VideoStatus _status = VideoStatus::Opening;
  std::string _error;
  VideoFormat _format;
  std::deque<VideoPicture> _pictures;
  /// Interleaved stereo, starting at `_soundFrom` seconds.
  std::deque<float> _sound;
  double _soundFrom = 0;
  double _picturesUntil = 0;
  double _skipUntil = 0;
  std::int64_t _lastFrame = -1;
  std::optional<std::int64_t> _seekTo;
  /// Counts the seeks, so that what was decoded before one is thrown away.
  std::uint64_t _generation = 0;

  // The decoding thread's own.
  std::unique_ptr<AVFormatContext, FormatCloser> _input;
  int _videoIndex = -1;
  int _audioIndex = -1;
  CodecPointer _video;
  CodecPointer _audio;
  ScalerPointer _scaler;
  ResamplerPointer _resampler;

  std::thread _thread;
};

}  // namespace plumopal::platform::ffmpeg
