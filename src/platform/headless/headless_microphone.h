#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/microphone.h"

namespace plumopal::platform {

class Clock;

/// Hears what a script says as the clock advances, and silence otherwise.
class HeadlessMicrophone final : public Microphone {
 public:
  /// `clock` must outlive the microphone.
  explicit HeadlessMicrophone(const Clock& clock) : _clock(clock) {}

  bool IsAvailable() override { return _available; }
  bool Start(int sampleRate) override;
  void Stop() override { _sampleRate = 0; }
  std::vector<float> Read() override;

  void SetAvailable(bool available) { _available = available; }
  bool IsListening() const { return _sampleRate > 0; }
  /// Starts to speak these mono samples now, in place of any earlier ones, whether or not the game listens.
  void Say(std::vector<float> samples, int sampleRate);
  /// The same with a WAV file; false when it cannot be read.
  [[nodiscard]] bool SayFile(const std::filesystem::path& wav);

 private:
  float SpeechAt(double seconds) const;

  const Clock& _clock;
  bool _available = true;
  int _sampleRate = 0;
  double _listeningSince = 0;
  std::int64_t _samplesRead = 0;
  std::vector<float> _speech;
  int _speechRate = 0;
  double _speakingSince = 0;
};

}  // namespace plumopal::platform
