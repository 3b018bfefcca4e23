#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace plumopal {

class Font;
class FontFace;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the caller's units.
struct TextStyle {
  float size = 32;        ///< The em; a capital is about 0.8 of it.
  float minSize = 0;      ///< Above zero, a text too big for its box shrinks, down to this size at most.
  float lineSpacing = 1;  ///< Multiplies the font's line height. Lines are never set so close that they touch.
  bool bold = false;
  bool wrap = true;  ///< Breaks lines at the box's width; a newline always breaks.
  /// Left places a right-to-left text at the box's left too, but with its lines flush right among themselves.
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  const FontFace* face = nullptr;  ///< Lives as long as the font.
  uint32_t index = 0;              ///< The glyph's number in its face.
  Vec2 origin;                     ///< On the baseline.
  float weight = 0;                ///< How far the strokes are thickened on every side, in ems.
};

struct PlacedSprite {
  std::string path;  ///< The picture's resource path.
  Rect box;          ///< A square to fit the picture into.
};

/// A text set in a box whose bottom left corner is (0, 0), y up. What does not fit overflows the box.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  ///< From the top line down and from left to right; blanks have none.
  std::vector<PlacedSprite> sprites;
  float size = 0;  ///< The em after shrinking.
  Vec2 extent;     ///< The width of the widest line and the height of all lines.
  int lineCount = 0;
};

/// Sets UTF-8 text, which may hold the tags that markup.h describes.
TextLayout LayOutText(const Font& font, std::string_view text, const TextStyle& style, Vec2 box);

/// The width at which the text needs neither wrapping nor shrinking.
float PreferredTextWidth(const Font& font, std::string_view text, const TextStyle& style);

/// The height that the text takes at its full size in a box of that width.
float PreferredTextHeight(const Font& font, std::string_view text, const TextStyle& style, float width);

}  // namespace plumopal
