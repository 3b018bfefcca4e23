#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace plumopal {

class Playback;

/// Plays clips, equally loud wherever its object is. It plays only while running, and a null clip plays nothing.
///
/// Its sounds last their length in the engine's real time, whatever the time scale and whether or not they can be
/// heard, so the game behaves the same with any sound device or none.
class AudioSource final : public Component {
 public:
  struct Setup {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playWhenEnabled = false;
    float volume = 1;
    float pitch = 1;
    std::string mixerGroup;  ///< The name of the mixer volume that applies to it, if any.
  };

  AudioSource();
  explicit AudioSource(Setup setup);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return _setup.clip; }
  /// For the next `Play`.
  void SetClip(std::shared_ptr<const AudioClip> clip) { _setup.clip = std::move(clip); }

  /// Plays its clip from the start, in place of an earlier `Play`.
  void Play();
  /// Plays a clip once, on top of whatever else it plays. `volume` scales the source's own.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
  /// Ends the one-shots too.
  void Stop();
  /// One-shots count, and so do muted sounds.
  bool IsPlaying() const;

  // These also change what is already playing.

  bool IsLooping() const { return _setup.loop; }
  void SetLoop(bool loop) { _setup.loop = loop; }
  /// A factor, 0..1.
  float Volume() const { return _setup.volume; }
  void SetVolume(float volume) { _setup.volume = volume; }
  /// A factor of speed, 0.1..4: at 2 a clip is an octave higher and half as long.
  float Pitch() const { return _setup.pitch; }
  void SetPitch(float pitch) { _setup.pitch = pitch; }
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool muted) { _isMuted = muted; }

  /// The main loop's side: moves every source's sounds on by the frame's real time. At the start of a frame.
  static void AdvanceAll();
  /// Hands the frame's new sounds and settings to the output. At the end of a frame.
  static void OutputAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start(std::shared_ptr<const AudioClip> clip, bool isOneShot, float volume);
  void Advance(float seconds);
  void Output();

  Setup _setup;
  bool _isMuted = false;
  std::vector<std::unique_ptr<Playback>> _playbacks;
};

}  // namespace plumopal
