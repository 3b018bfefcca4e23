#pragma once

#include <vector>

namespace plumopal {

namespace platform {
class Microphone;
}

/// Records the microphone round and round in one buffer, which so holds the latest stretch of sound.
class MicrophoneLoop {
 public:
  /// `microphone` must outlive the loop.
  explicit MicrophoneLoop(platform::Microphone& microphone) : _microphone(microphone) {}
  MicrophoneLoop(const MicrophoneLoop&) = delete;
  MicrophoneLoop& operator=(const MicrophoneLoop&) = delete;
  ~MicrophoneLoop() { Stop(); }

  /// Whether the device has a microphone that the game may use.
  bool IsAvailable() const;
  /// Starts afresh, with a silent buffer of that length. False when there is no microphone or it does not start.
  [[nodiscard]] bool Start(int seconds, int sampleRate);
  void Stop();
  bool IsRecording() const { return !_samples.empty(); }

  /// Writes into the buffer what was heard since the last call. Call it once a frame, before reading.
  void Poll();
  /// The whole buffer: mono, -1 to 1. Empty while stopped.
  const std::vector<float>& Samples() const { return _samples; }
  /// The index at which the next sample will be written.
  int Position() const { return _position; }

 private:
  platform::Microphone& _microphone;
  std::vector<float> _samples;
  int _position = 0;
};

}  // namespace plumopal
