#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plumopal {

/// The nearest int. Work a sum out in 64 bits and pass it through here, and it stops at the ends of the range.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int first, int second) { return Saturate(std::int64_t{first} + second); }

}  // namespace plumopal
