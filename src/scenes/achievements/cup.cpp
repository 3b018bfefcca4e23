/*
 * Builds cups in two steps. AddCupPicture makes the bare picture, with its parts placed in
 * fractions of the cup's square, so that it fits a shelf and a podium alike. AddCup puts that
 * picture in a button, adds a counter and a pointing finger, and hands the parts to an
 * AchievementCup.
 */
#include "scenes/achievements/cup.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "meta/achievements/achievement_cup.h"
#include "meta/achievements/achievement_icon_selector.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// A square on the cup, in fractions of the cup's own square.
Placement Patch(Vec2 centre, float side) { return {.anchors = {centre - side / 2, centre + side / 2}}; }

Object& AddShine(Image& cup) {
  Element& shine = AddPanel(cup, "shine");
  // A patch runs half its side each way from the centre: this one covers 0.15 to 0.35 across and
  // 0.78 to 0.98 up.
  AddImage(shine, "star1", Patch({0.25f, 0.88f}, 0.2f), Icon("Ui/Cups/glint"));
  AddImage(shine, "star2", Patch({0.74f, 0.5f}, 0.16f), Icon("Ui/Cups/glint"));
  AddImage(shine, "star3", Patch({0.37f, 0.24f}, 0.12f), Icon("Ui/Cups/glint"));
  // So that a shelf of cups does not twinkle in step.
  AnimateUi(shine, "Cups/shine").SetSpeed(Random::Shared().Range(0.7f, 1.2f));
  return shine.Owner();
}

}  // namespace

CupPicture AddCupPicture(UiParent parent) {
  constexpr Vec2 kMedallion{0.5f, 0.615f};
  Image& cup = AddImage(parent, "cupImage", Stretch().PivotAt(Anchor::Bottom), Icon("StoreIcons/cups/UNKNOWN"));
  // Braced initializers run in order, so the medallion is created before the icon, and the stars
  // last. On a cup 300 wide the medallion is 123 and the icon 114, which leaves a rim of 4.5
  // around the icon.
  return {.metal = cup.Owner().Add<AchievementIconSelector>(),
          .medallion = AddImage(cup, "backgroungImage", Patch(kMedallion, 0.41f), Icon("Ui/Cups/medallion")),
          .icon = AddImage(cup, "iconImage", Patch(kMedallion, 0.38f), Icon("Ui/Cups/medallion")),
          .shine = AddShine(cup)};
}

AchievementCup& AddCup(UiParent parent, std::string name, const Placement& placement) {
  Button& button = WithSound(AddButton(parent, std::move(name), placement));
  const CupPicture picture = AddCupPicture(button);
  // The plaque does not block the pointer, so it takes no taps from the button.
  Image& counter = AddImage(button, "counter", At(Anchor::Bottom, {0, -112}, {190, 76}),
                            {.sprite = "Ui/Cups/plaque", .blocksPointer = false});
  Element& finger = AddPanel(button, "finger");
  AddTappingHand(finger);
  AnimateUi(finger, "Cups/finger");
  // The hand hangs under this panel, so switching the panel on or off is enough to show or hide
  // both.
  finger.Owner().SetActive(false);

  return button.Owner().Add<AchievementCup>({
      .cupImage = picture.metal,
      .backgroungImage = picture.medallion,
      .iconImage = picture.icon,
      .countText = AddText(counter, "countText", Stretch({20, 20, 8, 12}),
                           {.size = 46, .minSize = 20, .color = Palette::kOutline, .bold = true}),
      .shine = picture.shine,
      .finger = finger.Owner(),
      .counterButton = button,
      .animator = AnimateUi(button, "Cups/cup"),
  });
}

}  // namespace plumopal
