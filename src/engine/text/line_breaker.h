#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace plumopal {

struct ShapedGlyph;

/// A paragraph's characters from `begin` up to `end`, without the blanks at which the line was broken.
struct LineRange {
  size_t begin = 0;
  size_t end = 0;
  bool splitsWord = false;  ///< The line ends inside a word that is too long for any line.
};

/// Breaks one paragraph into lines, between words or, in Japanese, between the characters that allow it.
class LineBreaker {
 public:
  /// `glyphs` are the whole paragraph shaped as one line.
  LineBreaker(const std::u32string& characters, std::span<const ShapedGlyph> glyphs);

  /// At least one line. The width is in ems.
  std::vector<LineRange> Break(float width) const;

 private:
  struct Character {
    float advance = 0;
    bool startsGlyph = false;  ///< Not so an accent or the rest of a ligature.
    bool startsWord = false;
    bool blank = false;
  };

  /// Where the line after the one that starts at `begin` starts.
  size_t NextLineStart(size_t begin, float width) const;

  std::vector<Character> _characters;
};

}  // namespace plumopal
