/*
 * Looks up a language's font, weight and line spacing in a fixed table and applies them to a text.
 */
#include "core/ui/fonts_manager.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"

namespace plumopal::FontsManager {
namespace {

// The ids must match those of `Localization` exactly, such as "ukr" and "jp".
constexpr LanguageFont kOwnFonts[] = {{"en", RussianFont, 1},
                                      {"ru", RussianFont, 1},
                                      {"ukr", UkranianFont, 1.2f, true},
                                      {"ar", ArabicFont, 0.8f},
                                      {"jp", JapaneseFont, 1.2f}};
// Serves each id without a row above, "de" and "fr" among them. Its own id is empty, so a caller
// can't read the language back from it.
constexpr LanguageFont kLatinFont{"", LatinFont, 0.7f};

}  // namespace

const LanguageFont& FontOf(std::string_view languageId) {
  const auto* own = std::ranges::find(kOwnFonts, languageId, &LanguageFont::languageId);
  return own == std::end(kOwnFonts) ? kLatinFont : *own;
}

void ApplyFont(Text& text, std::string_view languageId) {
  const LanguageFont& font = FontOf(languageId);
  text.SetFont(Resources::Load<Font>(font.font));
  text.SetBold(font.isBold);
  text.SetLineSpacing(font.lineSpacing);
}

}  // namespace plumopal::FontsManager
