#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

namespace platform {
class VideoStream;
}

class Texture;
class Voice;

/// Plays a video from a file or the web onto a texture, with its sound through the mixer.
///
/// The video follows the frame clock's real time, so pictures and sound keep in step with each other and with the
/// game. When the decoder falls behind, as on a slow connection, the video waits for it instead of skipping.
class VideoPlayer final : public Component {
 public:
  enum class State {
    Stopped,
    Opening,  ///< Asked to play; no picture shown yet.
    Playing,
    Paused,
    Ended,
    Failed,  ///< Refused, missing, damaged, cut short, or the connection dropped. `Stop` clears it.
  };

  struct Setup {
    std::string mixerGroup;  ///< The name of the mixer volume that applies to its sound, if any.
    float volume = 1;
  };

  VideoPlayer();
  explicit VideoPlayer(Setup setup);
  ~VideoPlayer() override;

  /// A file's system path or a web address, for the next `Play` after a stop.
  void SetAddress(std::string address) { _address = std::move(address); }
  const std::string& Address() const { return _address; }

  /// Opens the address when stopped, goes on when paused, and starts again at the end.
  void Play();
  /// Holds the picture shown.
  void Pause();
  /// Closes the video and blanks the picture.
  void Stop();
  /// Shows that frame, counted from 0, and plays on from there if playing. Once the frame count is known.
  void Seek(std::int64_t frame);

  State CurrentState() const { return _state; }
  /// The frame of the picture shown; 0 before the first.
  std::int64_t Frame() const { return _frame; }
  /// 0 until the video is open.
  std::int64_t FrameCount() const;
  /// In seconds; 0 until the video is open.
  double Length() const;
  /// The seconds played, from the start of the video.
  double TimePlayed() const { return _time; }
  /// The frame as a share of the frame count, 0 to 1.
  float Position() const;
  /// Seeks to the frame count times `position`, truncated.
  void SetPosition(float position);

  /// What is shown, as big as the video's pictures; black until the first picture.
  const std::shared_ptr<Texture>& Picture() const { return _picture; }

  /// When the first picture is shown after a `Play` that opened the video.
  const Event<>& Started() const { return _started; }
  /// When the last picture has been shown for its time.
  const Event<>& Ended() const { return _ended; }
  /// With the reason, for the log.
  const Event<std::string>& Failed() const { return _failed; }

  /// Whether any player is opening or playing a video, whose decoder then runs in real time.
  static bool IsAnyUnderWay();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPause(bool isPaused) override;

  void Fail(std::string reason);
  /// Drops the sound that is queued and asks the decoder for what follows the picture shown.
  void Resync();
  void ShowPicture();
  void FeedSound();

  Setup _setup;
  std::string _address;
  State _state = State::Stopped;
  std::unique_ptr<platform::VideoStream> _stream;
  std::shared_ptr<Texture> _picture;
  double _time = 0;
  std::int64_t _frame = 0;
  bool _hasStarted = false;
  bool _resumeOnEnable = false;
  /// Shared with the voice, which takes from its front.
  std::shared_ptr<std::deque<float>> _sound;
  std::unique_ptr<Voice> _voice;
  Event<> _started;
  Event<> _ended;
  Event<std::string> _failed;
};

}  // namespace plumopal
