#pragma once

#include <string_view>
#include <vector>

#include "engine/text/line_breaker.h"
#include "engine/text/markup.h"
#include "engine/text/shaper.h"

namespace plumopal {

struct TextStyle;

/// The height of the middle of a capital or a digit above the baseline, in ems.
inline constexpr float kCapitalMiddle = 0.39f;

/// A text broken into lines, in ems and so for any size.
struct TextBlock {
  struct Line {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    bool rightToLeft = false;
  };

  std::vector<Line> lines;
  float ascent = 0;  ///< From the top to the first baseline.
  float pitch = 0;   ///< From one baseline to the next.
  Vec2 extent;
  bool splitsWord = false;
};

/// Prepares a text once, so that it can be tried at several widths. Its blocks must not outlive it.
class Typesetter {
 public:
  Typesetter(const Font& font, std::string_view text, const TextStyle& style);
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;

  /// The width is in ems, and may be infinite.
  TextBlock Set(float width) const;

 private:
  struct Prepared {
    Shaper shaper;
    std::vector<ShapedGlyph> unbroken;
    LineBreaker breaker;
    size_t length;
  };

  std::vector<Paragraph> _paragraphs;
  std::vector<Prepared> _prepared;
  float _pitch;
};

}  // namespace plumopal
