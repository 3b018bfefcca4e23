#include "platform/desktop/ffmpeg_stream.h"

#include <algorithm>
#include <utility>

namespace plumopal::platform::ffmpeg {
namespace {

// Enough to ride out a slow moment of the network without holding much memory: a 720p picture is 3.7 MB.
constexpr std::size_t kPicturesAhead = 8;
constexpr double kSoundSecondsAhead = 4;

}  // namespace

FfmpegStream::FfmpegStream(std::string url, bool isWeb)
    : _url(std::move(url)), _isWeb(isWeb), _thread([this] { Run(); }) {}

FfmpegStream::FfmpegStream(std::string error) : _status(VideoStatus::Failed), _error(std::move(error)) {}

FfmpegStream::~FfmpegStream() {
  {
    const std::scoped_lock lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

VideoStatus FfmpegStream::Status() const {
  const std::scoped_lock lock(_mutex);
  return _status;
}

std::string FfmpegStream::ErrorText() const {
  const std::scoped_lock lock(_mutex);
  return _error;
}

VideoFormat FfmpegStream::Format() const {
  const std::scoped_lock lock(_mutex);
  return _format;
}

double FfmpegStream::ReadyUntil() const {
  const std::scoped_lock lock(_mutex);
  if (_status == VideoStatus::Ended) return _format.seconds;
  if (_format.sampleRate == 0) return _picturesUntil;
  const double gapless = std::min(_picturesUntil, SoundUntil());
  // A full queue holds the decoder until something is taken from it, so the other kind cannot come before that: its
  // track has ended early, or has a gap there. The owner may then go on to the first picture queued, or through
  // the sound queued, instead of waiting for ever.
  if (_pictures.size() >= kPicturesAhead) return std::max(gapless, _pictures.front().seconds);
  if (IsSoundFull()) return std::max(gapless, SoundUntil());
  return gapless;
}

std::optional<VideoPicture> FfmpegStream::TakePicture(double seconds) {
  const std::scoped_lock lock(_mutex);
  // Half a frame of leeway, so that the picture of a frame is due at that frame's own time despite rounding.
  const double due = seconds + 0.5 / std::max(_format.framesPerSecond, 1.0);
  std::optional<VideoPicture> picture;
  while (!_pictures.empty() && _pictures.front().seconds <= due) {
    picture = std::move(_pictures.front());
    _pictures.pop_front();
  }
  if (picture) _wake.notify_all();
  return picture;
}

void FfmpegStream::TakeSound(double seconds, std::vector<float>& stereo) {
  const std::scoped_lock lock(_mutex);
  if (_format.sampleRate == 0 || seconds <= _soundFrom) return;
  const auto wanted = static_cast<std::size_t>((seconds - _soundFrom) * _format.sampleRate);
  const std::size_t frames = std::min(wanted, _sound.size() / 2);
  stereo.insert(stereo.end(), _sound.begin(), _sound.begin() + static_cast<std::ptrdiff_t>(2 * frames));
  _sound.erase(_sound.begin(), _sound.begin() + static_cast<std::ptrdiff_t>(2 * frames));
  _soundFrom += static_cast<double>(frames) / _format.sampleRate;
  _wake.notify_all();
}

void FfmpegStream::Seek(std::int64_t frame) {
  const std::scoped_lock lock(_mutex);
  if (_status == VideoStatus::Failed || _status == VideoStatus::Opening) return;
  const std::int64_t last = std::max<std::int64_t>(_format.frameCount - 1, 0);
  _seekTo = std::clamp<std::int64_t>(frame, 0, last);
  Restart(static_cast<double>(*_seekTo) / _format.framesPerSecond);
  _status = VideoStatus::Decoding;
  _wake.notify_all();
}

void FfmpegStream::Restart(double seconds) {
  _pictures.clear();
  _sound.clear();
  _soundFrom = seconds;
  _picturesUntil = seconds;
  _skipUntil = seconds;
  ++_generation;
}

double FfmpegStream::SoundUntil() const {
  const std::size_t frames = _sound.size() / 2;  // Left and right.
  return _soundFrom + static_cast<double>(frames) / _format.sampleRate;
}

bool FfmpegStream::HasRoom() const { return _pictures.size() < kPicturesAhead && !IsSoundFull(); }

bool FfmpegStream::IsSoundFull() const {
  return _format.sampleRate > 0 && SoundUntil() - _soundFrom > kSoundSecondsAhead;
}

}  // namespace plumopal::platform::ffmpeg
