#pragma once

#include <string_view>

namespace plumopal {

class Text;

/// The game's fonts. Each is tuned for the line spacing that its languages are set in.
namespace FontsManager {

inline constexpr std::string_view LatinFont = "Fonts/Latin";
inline constexpr std::string_view RussianFont = "Fonts/Russian";
inline constexpr std::string_view UkranianFont = "Fonts/Ukrainian";
inline constexpr std::string_view ArabicFont = "Fonts/Arabic";
inline constexpr std::string_view JapaneseFont = "Fonts/Japanese";

/// How a language's texts are set.
struct LanguageFont {
  std::string_view languageId;
  std::string_view font;
  float lineSpacing;
  bool isBold = false;
};

/// The font of a language: "en", "de", ...
const LanguageFont& FontOf(std::string_view languageId);

/// Gives the text the font, weight and line spacing of a language.
void ApplyFont(Text& text, std::string_view languageId);

}  // namespace FontsManager
}  // namespace plumopal
