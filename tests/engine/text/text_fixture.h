/*
 * Gives text tests short ways to lay out and measure a string in one of the font families. The
 * default box is wide enough for short texts to stay on one line.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace plumopal::test {

/// Sets text in the game's own fonts, which the resource cache keeps alive.
class TextFixture : public EngineTest {
 protected:
  static inline const Vec2 kWide{5000, 500};

  // Dereferences the loaded font at once, so the name must be that of an existing family.
  static const Font& Family(const std::string& name) { return *Resources::Load<Font>("Fonts/" + name); }

  static TextLayout LayOut(std::string_view text, const TextStyle& style = {}, Vec2 box = kWide,
                           const std::string& family = "Latin") {
    return LayOutText(Family(family), text, style, box);
  }

  static float Width(std::string_view text) { return PreferredTextWidth(Family("Latin"), text, {}); }
};

}  // namespace plumopal::test
