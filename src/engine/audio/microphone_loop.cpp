/*
 * Writes microphone samples into a ring buffer. A buffer that is not empty also means "recording",
 * so it is filled only once the microphone has started.
 */
#include "engine/audio/microphone_loop.h"

#include "platform/microphone.h"

namespace plumopal {

bool MicrophoneLoop::IsAvailable() const { return _microphone.IsAvailable(); }

bool MicrophoneLoop::Start(int seconds, int sampleRate) {
  Stop();
  if (!_microphone.Start(sampleRate)) return false;
  _samples.assign(static_cast<std::size_t>(seconds) * sampleRate, 0);
  return true;
}

void MicrophoneLoop::Stop() {
  // Has to come before the clear, after which `IsRecording` is false.
  if (IsRecording()) _microphone.Stop();
  _samples.clear();
  _position = 0;
}

void MicrophoneLoop::Poll() {
  if (!IsRecording()) return;
  for (const float sample : _microphone.Read()) {
    _samples[_position] = sample;
    // In a buffer of 4, position 3 is followed by 0.
    _position = (_position + 1) % static_cast<int>(_samples.size());
  }
}

}  // namespace plumopal
