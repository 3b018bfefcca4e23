#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace plumopal {

/// A seeded source of chance that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _state(seed) {}

  /// The source that the game's rules draw from. The engine seeds it when a run starts.
  static Random& Shared();

  std::uint64_t Bits();
  /// From `min` up to but not including `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  /// 128 bits in the form of a GUID: "01234567-89ab-cdef-0123-456789abcdef".
  std::string Guid();
  /// A source of its own, for an effect whose many draws should not disturb the rules.
  Random Fork() { return Random(Bits()); }

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(const List& list) {
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::uint64_t _state;
};

}  // namespace plumopal
