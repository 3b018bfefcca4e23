#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plumopal::fuzz {

/// Starts, once a process, a headless run that has loaded the shipped configuration and a new player, with its logs
/// silenced. The readers look their items up in that configuration, and the boards the player's level.
void StartGame();

/// Makes a finding of a broken promise, not only of a crash.
void Expect(bool holds, std::string_view what);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace plumopal::fuzz
