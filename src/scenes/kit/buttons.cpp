/*
 * Makes the game's pill and round buttons, choosing the sprite by shape and hue and adding the
 * click sound to each.
 */
#include "scenes/kit/buttons.h"

#include <array>

#include "core/ui/button_add_ons.h"

namespace plumopal {
namespace {

// The names must keep the order of Hue, whose value is the index: "pill" with Hue::Plum gives
// "Ui/pill_plum". A hue without a name makes `at` throw.
std::string SpriteOf(std::string shape, Hue hue) {
  constexpr std::array kNames{"lime", "sky", "plum", "pink", "amber", "teal"};
  return "Ui/" + shape + "_" + kNames.at(static_cast<std::size_t>(hue));
}

}  // namespace

Button& WithSound(Button& button, std::string_view sound) {
  button.Owner().Add<ButtonSound>({"Sounds/Ui/" + std::string(sound)});
  return button;
}

Button& AddPillButton(UiParent parent, std::string name, const Placement& placement, Hue hue) {
  return WithSound(
      AddButton(parent, std::move(name), placement, {.sprite = SpriteOf("pill", hue), .border = {46, 46}}));
}

Button& AddRoundButton(UiParent parent, std::string name, const Placement& placement, Hue hue, std::string icon) {
  Button& button = AddButton(parent, std::move(name), placement, {.sprite = SpriteOf("round", hue)});
  // Anchored by fractions, so the icon scales with the button: 72% of it, about 66 on a button of
  // 92.
  AddImage(button, "icon", {.anchors = {{0.14f, 0.16f}, {0.86f, 0.88f}}}, Icon(std::move(icon)));
  return WithSound(button);
}

}  // namespace plumopal
