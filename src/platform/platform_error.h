#pragma once

#include <stdexcept>

namespace plumopal::platform {

/// Something that the game cannot run without is missing. The message is one line, for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plumopal::platform
