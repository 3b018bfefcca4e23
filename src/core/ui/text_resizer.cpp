#include "core/ui/text_resizer.h"

#include "engine/ui/text.h"

namespace plumopal {
namespace {

/// The length of UTF-8 text in 16-bit units: a character of four bytes takes two.
int CountUnits(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

void TextResizer::Resize() {
  const Text& text = *Owner().Get<Text>();
  if (text.Value() == _sizedFor) return;
  _sizedFor = text.Value();
  text.Box().SetSize({_charSize * static_cast<float>(CountUnits(text.Value())), text.Box().Size().y});
}

}  // namespace plumopal
