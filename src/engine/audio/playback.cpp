/*
 * Tracks a clip's position by the time it is handed, and feeds a Voice made at the first output
 * that finds a device.
 */
#include "engine/audio/playback.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/output/device.h"

namespace plumopal {

void Playback::Advance(float seconds, bool loop) {
  _position += seconds;
  if (!_isPlaying || _position < _clip->Length()) return;
  // The length check keeps fmod from dividing by zero.
  _isPlaying = loop && !_isOneShot && _clip->Length() > 0;
  // Keeps the overshoot: 10.3 in a 10 second clip becomes 0.3.
  if (_isPlaying) _position = std::fmod(_position, _clip->Length());
}

void Playback::Output(Voice::Settings settings) {
  const std::shared_ptr<AudioDevice>& device = AudioDevice::Current();
  if (!device) return;
  if (!_voice) _voice = std::make_unique<Voice>(device, *_clip);
  settings.gain *= _volume;
  settings.loop &= _isPlaying && !_isOneShot;
  _voice->Update(settings);
}

}  // namespace plumopal
