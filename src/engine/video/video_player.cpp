/*
 * Drives a video stream from the frame clock. OnFrame moves the playback time on, shows the
 * picture due at that time, then queues the sound due slightly later. Play only asks for the
 * stream; it is OnFrame that notices when it has opened, failed or ended. Samples wait in a queue
 * that the player fills at the back and the voice's decoder drains from the front. Pausing and
 * seeking go through Resync, which drops the queue and the voice so that old sound does not carry
 * over a jump.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/video.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/output/decoder.h"
#include "engine/audio/output/device.h"
#include "engine/audio/output/voice.h"
#include "engine/base/math.h"
#include "engine/base/roster.h"
#include "engine/base/run_local.h"
#include "engine/render/texture.h"
#include "engine/system/application.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

using platform::VideoStatus;

// The sound is handed to the device this far ahead of the picture, so that it never runs dry between frames. The
// device starts to play it at once, so what is heard is the picture's moment.
constexpr double kSoundLead = 0.1;

// Holds each player from its constructor to its destructor, so that IsAnyUnderWay can ask them
// all.
RunLocal<Roster<VideoPlayer>> players;

/// The sound that the player has taken from the video and the voice has not yet played.
class QueuedSound final : public Decoder {
 public:
  explicit QueuedSound(std::shared_ptr<std::deque<float>> queue) : _queue(std::move(queue)) {}

  int Read(std::vector<float>& stereo, int frames) override {
    // Two floats make one frame. A request for 256 frames wants 512 floats; with only 300 queued
    // it takes those and returns 150, and with an empty queue it returns 0.
    const auto taken = static_cast<std::ptrdiff_t>(std::min(_queue->size(), 2 * static_cast<std::size_t>(frames)));
    stereo.insert(stereo.end(), _queue->begin(), _queue->begin() + taken);
    _queue->erase(_queue->begin(), _queue->begin() + taken);
    return static_cast<int>(taken / 2);
  }
  void Rewind() override {}

 private:
  std::shared_ptr<std::deque<float>> _queue;
};

std::shared_ptr<Texture> Black() {
  Bitmap black = Bitmap::Filled(1, 1, kBlack);
  return std::make_shared<Texture>(std::move(black), Texture::Sampling{.hasMipmaps = false});
}

}  // namespace

VideoPlayer::VideoPlayer() : VideoPlayer(Setup{}) {}

VideoPlayer::VideoPlayer(Setup setup)
    : _setup(std::move(setup)), _picture(Black()), _sound(std::make_shared<std::deque<float>>()) {
  players->Add(*this);
}

VideoPlayer::~VideoPlayer() { players->Remove(*this); }

bool VideoPlayer::IsAnyUnderWay() {
  bool isUnderWay = false;
  players->ForEach([&](const VideoPlayer& player) {
    isUnderWay |= player._state == State::Opening || player._state == State::Playing;
  });
  return isUnderWay;
}

void VideoPlayer::Play() {
  switch (_state) {
    case State::Stopped:
    case State::Failed:
      // A failed video still holds its stream and its last picture, so both are cleared before the
      // new attempt. With an empty address the player then stays stopped.
      Stop();
      if (_address.empty()) return;
      _stream = Application::Platform().video.Open(_address);
      _state = State::Opening;
      break;
    case State::Paused: _state = State::Playing; break;
    case State::Ended:
      // Set before the seek, which would otherwise turn Ended into Paused.
      _state = State::Playing;
      Seek(0);
      break;
    case State::Opening:
    case State::Playing: break;
  }
}

void VideoPlayer::Pause() {
  if (_state != State::Playing) return;
  _state = State::Paused;
  Resync();
}

void VideoPlayer::Stop() {
  _stream.reset();
  _voice.reset();
  _sound->clear();
  _state = State::Stopped;
  _time = 0;
  _frame = 0;
  _hasStarted = false;
  // The texture object stays the same, so whoever holds it from Picture sees the black too.
  _picture->Replace(Bitmap::Filled(1, 1, kBlack));
}

void VideoPlayer::Seek(std::int64_t frame) {
  const std::int64_t count = FrameCount();
  if (count == 0) return;
  _frame = std::clamp<std::int64_t>(frame, 0, count - 1);
  // A seek after the end shows the chosen frame and waits there for Play.
  if (_state == State::Ended) _state = State::Paused;
  Resync();
}

std::int64_t VideoPlayer::FrameCount() const { return _stream ? _stream->Format().frameCount : 0; }

double VideoPlayer::Length() const { return _stream ? _stream->Format().seconds : 0; }

float VideoPlayer::Position() const {
  const std::int64_t count = FrameCount();
  return count == 0 ? 0 : static_cast<float>(_frame) / static_cast<float>(count);
}

void VideoPlayer::SetPosition(float position) {
  // With 250 frames, 0.5 seeks to frame 125, and 1 gives 250, which Seek clamps to the last frame,
  // 249.
  Seek(static_cast<std::int64_t>(static_cast<double>(FrameCount()) * Clamp01(position)));
}

void VideoPlayer::OnEnable() {
  if (std::exchange(_resumeOnEnable, false)) Play();
}

void VideoPlayer::OnDisable() {
  // Read before Pause changes the state, so that a video already paused by the game stays paused
  // when enabled again.
  _resumeOnEnable = _state == State::Playing;
  Pause();
}

void VideoPlayer::OnPause(bool isPaused) {
  // No frames come while the game is away, so the device would play the sound ahead on its own.
  if (isPaused && _state == State::Playing) Resync();
}

void VideoPlayer::Resync() {
  _voice.reset();
  _sound->clear();
  if (!_stream) return;
  // Time goes back to the start of the shown frame: frame 75 at 25 frames per second gives 3
  // seconds. The lower bound of 1 keeps a missing rate from dividing by zero.
  _time = static_cast<double>(_frame) / std::max(_stream->Format().framesPerSecond, 1.0);
  _stream->Seek(_frame);
}

void VideoPlayer::OnFrame() {
  if (!_stream || _state == State::Stopped || _state == State::Failed) return;
  const VideoStatus status = _stream->Status();
  if (status == VideoStatus::Failed) return Fail(_stream->ErrorText());
  if (status == VideoStatus::Opening) return;
  if (_state == State::Opening) _state = State::Playing;

  if (_state == State::Playing && _hasStarted) {
    // Time stops at what is decoded but never runs backwards. From 4.00 with a delta of 0.02 and
    // pictures ready until 4.01 it goes to 4.01; if they are ready only until 3.90 it stays at
    // 4.00.
    _time = std::min(_time + Time::Delta(Time::Base::Real), std::max(_time, _stream->ReadyUntil()));
  }
  // Also runs while paused or ended, so that a seek then still brings up its picture. It comes
  // before the sound, which waits for the first picture.
  ShowPicture();
  // A listener to Started may have paused or stopped the player, and after a stop there is no
  // stream left to take sound from.
  if (_state != State::Playing) return;
  FeedSound();
  if (status == VideoStatus::Ended && _time >= Length()) {
    _state = State::Ended;
    _ended.Raise();
  }
}

void VideoPlayer::ShowPicture() {
  std::optional<platform::VideoPicture> picture = _stream->TakePicture(_time);
  if (!picture) return;
  _frame = picture->frame;
  _picture->Replace(Bitmap{.width = picture->width, .height = picture->height, .pixels = std::move(picture->rgba)});
  // The flag is cleared only by Stop, so seeking or resuming does not raise Started again.
  if (_state == State::Playing && !std::exchange(_hasStarted, true)) _started.Raise();
}

void VideoPlayer::FeedSound() {
  const int sampleRate = _stream->Format().sampleRate;
  const std::shared_ptr<AudioDevice>& device = AudioDevice::Current();
  if (sampleRate == 0 || !_hasStarted) return;
  std::vector<float> stereo;
  // Taken even without a device, so that the stream's sound keeps up with the picture; it is then
  // dropped.
  _stream->TakeSound(_time + kSoundLead, stereo);
  if (!device) return;
  _sound->insert(_sound->end(), stereo.begin(), stereo.end());
  // Made on demand, since Resync and Stop drop the voice.
  if (!_voice) _voice = std::make_unique<Voice>(device, std::make_unique<QueuedSound>(_sound), sampleRate);
  _voice->Update({.gain = Clamp01(_setup.volume) * AudioMixer::Gain(_setup.mixerGroup)});
}

void VideoPlayer::Fail(std::string reason) {
  Log::Warning("The video {} cannot be played: {}", _address, reason);
  _voice.reset();
  _sound->clear();
  _state = State::Failed;
  _failed.Raise(reason);
}

}  // namespace plumopal
