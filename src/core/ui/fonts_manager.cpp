#include "core/ui/fonts_manager.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"

namespace plumopal::FontsManager {
namespace {

struct Typeface {
  std::string_view languageId;
  std::string_view font;
  float lineSpacing;
  bool isBold = false;
};

constexpr Typeface kOwnTypefaces[] = {{"en", RussianFont, 1},
                                      {"ru", RussianFont, 1},
                                      {"ukr", UkranianFont, 1.2f, true},
                                      {"ar", ArabicFont, 0.8f},
                                      {"jp", JapaneseFont, 1.2f}};
constexpr Typeface kLatinTypeface{"", LatinFont, 0.7f};

}  // namespace

void ApplyFont(Text& text, std::string_view languageId) {
  const auto* own = std::ranges::find(kOwnTypefaces, languageId, &Typeface::languageId);
  const Typeface& typeface = own == std::end(kOwnTypefaces) ? kLatinTypeface : *own;
  text.SetFont(Resources::Load<Font>(typeface.font));
  text.SetBold(typeface.isBold);
  text.SetLineSpacing(typeface.lineSpacing);
}

}  // namespace plumopal::FontsManager
