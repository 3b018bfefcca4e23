#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace plumopal {

/// The side of an inline sprite and the blank on either side of it, in ems.
inline constexpr float kSpriteSide = 1.1f;
inline constexpr float kSpritePadding = 0.05f;

/// Lengths are in ems.
struct ShapedGlyph {
  Font::Choice choice;
  uint32_t index = 0;
  size_t character = 0;  ///< The first of the paragraph's characters that it shows.
  Vec2 offset;
  float advance = 0;
  const std::string* sprite = nullptr;  ///< When set, this picture is shown and not the glyph.
};

/// Turns stretches of one paragraph into glyphs: picks the faces, joins Arabic, kerns, and orders mixed directions.
class Shaper {
 public:
  /// Keeps a reference to the paragraph. Reports the characters that the font lacks.
  Shaper(const Font& font, const Paragraph& paragraph, bool allBold);

  bool IsRightToLeft() const { return _rightToLeft; }

  /// The characters from `begin` up to `end` as one line, from left to right.
  std::vector<ShapedGlyph> Shape(size_t begin, size_t end) const;

 private:
  const Paragraph& _paragraph;
  std::vector<Font::Choice> _choices;  // One for each character; none when no face of the font can be read.
  bool _rightToLeft;
};

}  // namespace plumopal
