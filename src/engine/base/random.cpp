#include "engine/base/random.h"

#include <fmt/core.h>

#include "engine/base/run_local.h"

namespace plumopal {

Random& Random::Shared() {
  static RunLocal<Random> shared;
  return *shared;
}

// SplitMix64: the standard library's distributions differ between implementations, which would spoil replays.
std::uint64_t Random::Bits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr std::uint64_t kLargest = (1 << 24) - 1;  // Every step up to here is exact in a float.
  return static_cast<float>(Bits() & kLargest) / kLargest;
}

std::string Random::Guid() {
  const std::uint64_t high = Bits();
  const std::uint64_t low = Bits();
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFF'FFFF'FFFF);
}

}  // namespace plumopal
