/*
 * Adds up the shaped advances for each character once, so that `Break` can be asked for different
 * widths without shaping again. Where a word may start comes from libunibreak.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>

#include <linebreak.h>

#include "engine/text/shaper.h"

namespace plumopal {

LineBreaker::LineBreaker(const std::u32string& characters, std::span<const ShapedGlyph> glyphs)
    : _characters(characters.size()) {
  if (characters.empty()) return;
  std::vector<utf32_t> text(characters.begin(), characters.end());
  // As a letter, a sprite stays on the line of the price or the punctuation that it touches.
  std::ranges::replace(text, utf32_t{kSpriteCharacter}, utf32_t{'x'});
  std::vector<char> breakAfter(text.size());
  set_linebreaks_utf32(text.data(), text.size(), nullptr, breakAfter.data());

  for (size_t i = 0; i < text.size(); ++i) {
    _characters[i].blank = text[i] == U' ' || text[i] == U'\u3000';
    _characters[i].startsWord = i > 0 && breakAfter[i - 1] != LINEBREAK_NOBREAK;
  }
  for (const ShapedGlyph& glyph : glyphs) {
    // Several glyphs may share a character, as a letter and its accent can, while the other
    // characters of a ligature keep an advance of 0.
    _characters[glyph.character].advance += glyph.advance;
    _characters[glyph.character].startsGlyph |= glyph.advance > 0;
  }
}

std::vector<LineRange> LineBreaker::Break(float width) const {
  std::vector<LineRange> lines;
  size_t begin = 0;
  do {
    const size_t next = NextLineStart(begin, width);
    const bool isLast = next == _characters.size();
    size_t end = next;
    while (end > begin && _characters[end - 1].blank) --end;
    lines.push_back({.begin = begin, .end = end, .splitsWord = !isLast && !_characters[next].startsWord});
    begin = next;
  } while (begin < _characters.size());
  return lines;
}

size_t LineBreaker::NextLineStart(size_t begin, float width) const {
  size_t wordStart = begin;
  float used = 0;
  for (size_t i = begin; i < _characters.size(); ++i) {
    const Character& character = _characters[i];
    used += character.advance;
    // The line's first character is taken however narrow the width, so that each line gets
    // further, and blanks may hang over the end.
    if (i == begin || character.blank) continue;
    if (character.startsWord) wordStart = i;
    // With advances of 1 and a width of 4, "ab cd" overflows at d and breaks before c; "abcde" has
    // no later word start and is split before e.
    if (used > width && character.startsGlyph) return wordStart > begin ? wordStart : i;
  }
  return _characters.size();
}

}  // namespace plumopal
