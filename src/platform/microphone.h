#pragma once

#include <vector>

namespace plumopal::platform {

class Microphone {
 public:
  virtual ~Microphone() = default;

  /// Whether the device has one that the game may use.
  virtual bool IsAvailable() = 0;
  /// Starts to listen at `sampleRate` hertz; false when that fails.
  virtual bool Start(int sampleRate) = 0;
  virtual void Stop() = 0;
  /// The mono samples, -1 to 1, heard since Start or the last Read. Empty while stopped.
  virtual std::vector<float> Read() = 0;
};

}  // namespace plumopal::platform
