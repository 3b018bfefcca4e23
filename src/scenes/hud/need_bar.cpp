/*
 * Builds the button for one need: a gauge stacked from images, a text that pops up above it and a
 * hand that hints at tapping. The parts go to a NeedBar component on the button, which gets
 * references to those it has to change.
 */
#include "meta/hud/need_bar.h"

#include "engine/animation/animator.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {

NeedBar& AddNeedBar(UiParent parent, ENeedType need, const std::string& name, const std::string& popUpName) {
  Button& button = WithSound(AddButton(parent, name + "Btn", Sized({120, 120})));
  // The order of the layers is the order of drawing: alarm, bowl, liquid, surface, glass and then
  // the icon in front. The liquid must stay between bowl and glass to look as if it were inside.
  Element& gauge = AddPanel(button, "gauge");
  // Transparent rather than inactive, so it stays in place for its alpha to be raised.
  AddImage(gauge, "alarm", Sized({150, 150}), Icon("Ui/Hud/alarm")).Box().SetAlpha(0);
  AddImage(gauge, "bowl", Sized({}), Icon("Ui/Hud/bowl"));
  Image& fill =
      AddImage(gauge, name + "Fill", Sized({}), {.sprite = "Ui/Hud/liquid", .fillMethod = FillMethod::Upwards});
  Image& surface = AddImage(gauge, "surface", Sized({}), {.sprite = "Ui/Hud/surface"});
  AddImage(gauge, "glass", Sized({}), Icon("Ui/Hud/glass"));
  AddImage(gauge, "icon", Sized({64, 64}), Icon("Ui/Needs/" + name));

  Text& popUp = AddText(button, popUpName, At(Anchor::Top, {0, 30}, {160, 50}), TitleText("", 38));
  // For joy, the text is named "NeedTextJoy" and tagged "NeedTextJoyVal".
  popUp.Owner().SetTag(popUpName + "Val");
  popUp.Owner().SetActive(false);
  AnimateUi(popUp, "pop_up");

  // The hand comes from above, since there is no room for it below.
  Element& hint = AddTappingHand(button, "hint");
  hint.SetOffset({14, 20});
  hint.Owner().SetLocalRotation(FromEuler({0, 0, 125}));
  hint.Owner().SetActive(false);

  return button.Owner().Add<NeedBar>({.need = need,
                                      .button = button,
                                      .fill = fill,
                                      .surface = surface,
                                      .animator = AnimateUi(button, "need_bar"),
                                      .popUp = popUp,
                                      .hint = hint.Owner()});
}

}  // namespace plumopal
