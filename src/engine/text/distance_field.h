#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font_face.h"

namespace plumopal {

/// For each texel of a glyph's picture, how far its centre is from the glyph's edge.
struct DistanceField {
  static constexpr int kTexelsPerEm = 48;
  /// How many texels the field reaches outwards and inwards from the edge.
  static constexpr int kMargin = 14;
  static constexpr int kDepth = 4;
  static constexpr float kRange = kMargin + kDepth;

  /// The value, 0 to 1, at so many texels outside the edge; inside is negative.
  static constexpr float ValueAt(float distance) { return (kMargin - distance) / kRange; }

  glm::ivec2 size;
  glm::ivec2 offset;            ///< Of the bottom left corner from the glyph's origin, in texels.
  std::vector<uint8_t> values;  ///< From the bottom row up; none for a blank glyph.
};

/// Contours may overlap: the field is that of their union.
DistanceField MakeDistanceField(std::span<const OutlineEdge> outline);

}  // namespace plumopal
