#pragma once

#include <memory>

#include "engine/audio/output/voice.h"

namespace plumopal {

/// One run through a clip: the engine's reckoning of how far it is, and the voice that makes it heard, if any.
class Playback {
 public:
  Playback(std::shared_ptr<const AudioClip> clip, bool isOneShot, float volume)
      : _clip(std::move(clip)), _isOneShot(isOneShot), _volume(volume) {}

  bool IsOneShot() const { return _isOneShot; }
  bool IsPlaying() const { return _isPlaying; }
  /// The device runs a little behind the engine, so a sound that is over is kept until its tail has been heard.
  bool IsNeeded() const { return _isPlaying || (_voice && _voice->IsRingingOut()); }

  /// `seconds` of the clip's own time. A one-shot ignores `loop`, here and in the settings.
  void Advance(float seconds, bool loop);
  void Output(Voice::Settings settings);

 private:
  std::shared_ptr<const AudioClip> _clip;
  bool _isOneShot;
  float _volume;
  double _position = 0;
  bool _isPlaying = true;
  std::unique_ptr<Voice> _voice;
};

}  // namespace plumopal
