/*
 * Fits a text into a box. LayOutText prepares a Typesetter once, sets it at the full size and, if
 * that does not fit and the style lets it shrink, searches for a smaller size with the same
 * Typesetter. Place then turns the chosen block, which is measured in ems, into glyphs and sprites
 * in the caller's units. The Preferred functions only measure a set block and place nothing.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/font_face.h"
#include "engine/text/typesetter.h"

namespace plumopal {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// Ems forgiven, so that rounding cannot wrap or shrink a text in a box of its own preferred size.
constexpr float kSlack = 0.002f;
/// Halvings in the search for the largest size that fits.
constexpr int kShrinkSteps = 6;

TextBlock SetAt(const Typesetter& typesetter, const TextStyle& style, float size, float width) {
  // A box 320 wide holds lines of 10 ems at size 32, and of 20 at size 16.
  return typesetter.Set(style.wrap ? width / size + kSlack : kUnbounded);
}

/// A smaller text reads better than a split word, so that does not count as fitting.
bool Fits(const TextBlock& block, float size, Vec2 box) {
  return !block.splitsWord && glm::all(glm::lessThanEqual(block.extent, box / size + kSlack));
}

// Halves the range between minSize and a size already found too big. From 8 and 32 the first try
// is 20, and six steps leave a gap of 0.375. The lower end itself is not tried, so minSize comes
// back when no tried size fits, and the text may overflow.
float ShrunkSize(const Typesetter& typesetter, const TextStyle& style, Vec2 box) {
  float fitting = style.minSize;
  float tooBig = style.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float size = (fitting + tooBig) / 2;
    (Fits(SetAt(typesetter, style, size, box.x), size, box) ? fitting : tooBig) = size;
  }
  return fitting;
}

/// The x of the line's left end. All lengths are in ems.
float LineStart(const TextBlock& block, const TextBlock::Line& line, HorizontalAlign align, float boxWidth) {
  if (align == HorizontalAlign::Center) return (boxWidth - line.width) / 2;
  if (align == HorizontalAlign::Right) return boxWidth - line.width;
  // With lines of 6 and 10 ems, a right-to-left line of 6 starts at 4 and so ends flush with the
  // wider one.
  return line.rightToLeft ? block.extent.x - line.width : 0;
}

float BlockTop(const TextBlock& block, VerticalAlign align, float boxHeight) {
  // A block of 4 ems in a box of 10 has its top at 7, with 3 left above and below.
  if (align == VerticalAlign::Middle) return (boxHeight + block.extent.y) / 2;
  return align == VerticalAlign::Top ? boxHeight : block.extent.y;
}

void PlaceLine(const TextBlock::Line& line, Vec2 pen, TextLayout& layout) {
  for (const ShapedGlyph& glyph : line.glyphs) {
    if (glyph.sprite) {
      const Vec2 corner = pen + Vec2(kSpritePadding, kCapitalMiddle - kSpriteSide / 2);
      // The path is copied, since the block's pointer must not be used once the typesetter is
      // gone.
      layout.sprites.push_back({*glyph.sprite, {corner * layout.size, (corner + kSpriteSide) * layout.size}});
    } else if (const FontFace::Ink ink = glyph.choice.face->InkOf(glyph.index); ink.top > ink.bottom) {
      layout.glyphs.push_back(
          {glyph.choice.face, glyph.index, (pen + glyph.offset) * layout.size, glyph.choice.weight});
    }
    // Blanks place nothing but still move the pen.
    pen.x += glyph.advance;
  }
}

TextLayout Place(const TextBlock& block, const TextStyle& style, float size, Vec2 box) {
  TextLayout layout{.size = size, .extent = block.extent * size, .lineCount = static_cast<int>(block.lines.size())};
  float baseline = BlockTop(block, style.vertical, box.y / size) - block.ascent;
  for (const TextBlock::Line& line : block.lines) {
    PlaceLine(line, {LineStart(block, line, style.horizontal, box.x / size), baseline}, layout);
    baseline -= block.pitch;
  }
  return layout;
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextStyle& style, Vec2 box) {
  if (style.size <= 0) return {};
  const Typesetter typesetter(font, text, style);
  const TextBlock block = SetAt(typesetter, style, style.size, box.x);
  const bool mayShrink = style.minSize > 0 && style.minSize < style.size;
  if (!mayShrink || Fits(block, style.size, box)) return Place(block, style, style.size, box);

  const float size = ShrunkSize(typesetter, style, box);
  return Place(SetAt(typesetter, style, size, box.x), style, size, box);
}

float PreferredTextWidth(const Font& font, std::string_view text, const TextStyle& style) {
  return Typesetter(font, text, style).Set(kUnbounded).extent.x * style.size;
}

float PreferredTextHeight(const Font& font, std::string_view text, const TextStyle& style, float width) {
  return SetAt(Typesetter(font, text, style), style, style.size, width).extent.y * style.size;
}

}  // namespace plumopal
