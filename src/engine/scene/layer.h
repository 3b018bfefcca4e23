#pragma once

#include <cstdint>
#include <string_view>

namespace plumopal {

/// A set of the layers that objects are sorted into for cameras, rays and contacts. A run has up to 32, known by name.
class LayerMask {
 public:
  constexpr LayerMask() = default;

  /// The layer "Default", which every object starts on.
  static constexpr LayerMask Default() { return LayerMask(1); }
  static constexpr LayerMask All() { return ~LayerMask(); }
  static LayerMask Named(std::string_view name);

  constexpr bool Overlaps(LayerMask other) const { return (_bits & other._bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_bits | other._bits); }
  constexpr LayerMask operator~() const { return LayerMask(~_bits); }
  bool operator==(const LayerMask&) const = default;

 private:
  constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

  std::uint32_t _bits = 0;
};

}  // namespace plumopal
