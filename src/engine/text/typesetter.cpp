#include "engine/text/typesetter.h"

#include <algorithm>

#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace plumopal {
namespace {

/// The least room between the ink of two lines, in ems.
constexpr float kLineGap = 0.06f;
/// Half the height of a line of Latin letters, in ems: enough for their tails.
constexpr float kHalfLine = 0.65f;

FontFace::Ink InkOf(const ShapedGlyph& glyph) {
  if (glyph.sprite) return {kCapitalMiddle - kSpriteSide / 2, kCapitalMiddle + kSpriteSide / 2};
  const FontFace::Ink ink = glyph.choice.face->InkOf(glyph.index);
  return {ink.bottom + glyph.offset.y - glyph.choice.weight, ink.top + glyph.offset.y + glyph.choice.weight};
}

/// The pitch at which even stacked accents clear the tails of the line above. One for all lines keeps them even.
float ClearPitch(const std::vector<TextBlock::Line>& lines) {
  float pitch = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    float bottom = 0;
    float top = 0;
    for (const ShapedGlyph& glyph : lines[i - 1].glyphs) bottom = std::min(bottom, InkOf(glyph).bottom);
    for (const ShapedGlyph& glyph : lines[i].glyphs) top = std::max(top, InkOf(glyph).top);
    pitch = std::max(pitch, top - bottom + kLineGap);
  }
  return pitch;
}

/// A line reaches equally far above and below the middle of its capitals, so that centring it centres them. It does
/// not follow the ink, or labels side by side would stand on different baselines.
void Measure(TextBlock& block, float pitch) {
  if (block.lines.empty()) return;
  float extraDescent = 0;
  for (const TextBlock::Line& line : block.lines) {
    block.extent.x = std::max(block.extent.x, line.width);
    for (const ShapedGlyph& glyph : line.glyphs) {
      extraDescent = std::max(extraDescent, glyph.choice.typeface->extraDescent);
    }
  }
  block.ascent = kCapitalMiddle + kHalfLine;
  block.pitch = std::max(pitch, ClearPitch(block.lines));
  block.extent.y = 2 * kHalfLine + extraDescent + block.pitch * static_cast<float>(block.lines.size() - 1);
}

}  // namespace

Typesetter::Typesetter(const Font& font, std::string_view text, const TextStyle& style)
    : _paragraphs(ParseMarkup(text)), _pitch(font.LineHeight() * style.lineSpacing) {
  for (const Paragraph& paragraph : _paragraphs) {
    const size_t length = paragraph.characters.size();
    Shaper shaper(font, paragraph, style.bold);
    std::vector<ShapedGlyph> unbroken = shaper.Shape(0, length);
    LineBreaker breaker(paragraph.characters, unbroken);
    _prepared.push_back({std::move(shaper), std::move(unbroken), std::move(breaker), length});
  }
}

TextBlock Typesetter::Set(float width) const {
  TextBlock block;
  for (const Prepared& paragraph : _prepared) {
    for (const LineRange& range : paragraph.breaker.Break(width)) {
      // A part is shaped on its own, because the order of mixed directions depends on where the line ends.
      const bool isWhole = range.end - range.begin == paragraph.length;
      TextBlock::Line line{.glyphs = isWhole ? paragraph.unbroken : paragraph.shaper.Shape(range.begin, range.end),
                           .rightToLeft = paragraph.shaper.IsRightToLeft()};
      for (const ShapedGlyph& glyph : line.glyphs) line.width += glyph.advance;
      block.lines.push_back(std::move(line));
      block.splitsWord |= range.splitsWord;
    }
  }
  Measure(block, _pitch);
  return block;
}

}  // namespace plumopal
