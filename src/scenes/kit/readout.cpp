/*
 * Builds a counter pill whose icon and digits take their sizes from the pill's height.
 */
#include "scenes/kit/readout.h"

namespace plumopal {

Readout AddReadout(UiParent parent, const std::string& name, const std::string& icon, Vec2 size) {
  Image& pill =
      AddImage(parent, name, Sized(size), {.sprite = "Ui/Hud/counter", .border = {26, 26}, .blocksPointer = false});
  // At the default height of 56 the digits are 29.12 units high and the icon is 68 square, taller
  // than the pill.
  Text::Setup digits = BodyText("", size.y * 0.52f);
  digits.bold = true;
  digits.wraps = false;
  return {pill, AddImage(pill, "icon", At(Anchor::Left, {-24, 0}, Vec2(size.y + 12)), Icon(icon)),
          AddText(pill, name + "Text", Stretch({size.y - 8, 16, 4, 6}), digits)};
}

}  // namespace plumopal
