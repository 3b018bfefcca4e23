#pragma once

#include <cstdint>

#include "platform/microphone.h"

namespace plumopal::platform {

/// The system's default capture device. The sound system is not touched until the game first asks for it.
class SdlMicrophone final : public Microphone {
 public:
  SdlMicrophone() = default;
  ~SdlMicrophone() override;
  SdlMicrophone(const SdlMicrophone&) = delete;
  SdlMicrophone& operator=(const SdlMicrophone&) = delete;

  bool IsAvailable() override;
  bool Start(int sampleRate) override;
  void Stop() override;
  std::vector<float> Read() override;

 private:
  bool _audioOpen = false;
  /// 0 while stopped.
  std::uint32_t _device = 0;
};

}  // namespace plumopal::platform
