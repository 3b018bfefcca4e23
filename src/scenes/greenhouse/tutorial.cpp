/*
 * Builds the greenhouse tutorial: one window whose panel holds two steps, pairing two vegetables
 * and sowing the seed. Both steps start inactive and lie on the same panel. The GreenhouseTutorial
 * component on the controller receives the canvas and each step's animator and button.
 */
#include "engine/animation/animator.h"
#include "core/ui/localized_text.h"
#include "farm/greenhouse/greenhouse_tutorial.h"
#include "scenes/greenhouse/dialogs.h"
#include "scenes/greenhouse/pictures.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// Inactive until its turn comes.
Element& AddStep(Image& panel, std::string name, std::string titleKey) {
  Element& step = AddPanel(panel, std::move(name));
  step.Owner().SetActive(false);
  AddText<MultiLangText>(step, "caption", At(Anchor::Top, {0, -44}, {600, 60}),
                         {std::move(titleKey), BodyText("", 32)});
  return step;
}

/// Two vegetables whirl into the flask, and a new seed comes out.
void AddPairPicture(Element& step) {
  // Only a point to hang things from, 36 below the middle of the step, so the parts of the picture
  // count their offsets from there.
  Element& picture = AddPanel(step, "picture", At(Anchor::Center, {0, -36}, {1, 1}));
  // The parents have a panel of their own, apart from the flask, so they can turn around it
  // together. Saucers 170 wide at 215 from the middle begin at 130, which leaves 45 between them
  // and the flask's edge at 85.
  const ParentSeeds parents = AddParents(AddPanel(picture, "wheel", Sized({1, 1})), 215);
  parents.firstSeedImage->SetSprite("StoreIcons/potato");
  parents.secondSeedImage->SetSprite("StoreIcons/tomato");
  AddFlask(picture);
  AddResultBag(picture, "StoreIcons/pomato");
  AddFlash(picture);
}

/// A bag tips its seed into a pot, and the seed sprouts.
void AddSowingPicture(Element& step) {
  // Pivoted at its foot, so that scaling makes it grow upwards. It is added before the pot, which
  // therefore covers the foot.
  AddImage(step, "sprout", At(Anchor::Center, {0, 2}, {170, 170}).PivotAt(Anchor::Bottom), Icon("StoreIcons/seedling"));
  AddImage(step, "seed", Sized({}), Icon("Greenhouse/seed"));
  AddImage(step, "pot", At(Anchor::Center, {0, -100}), Icon("Greenhouse/pot"));
  Image& bag = AddImage(step, "packet", At(Anchor::Center, {200, 40}), Icon("Store/bag"));
  AddImage(bag, "picture", At(Anchor::Center, {0, -17}, {100, 100}), Icon("StoreIcons/potato"));
}

}  // namespace

GreenhouseTutorial& AddGreenhouseTutorial(Object& controller) {
  const auto [canvas, panel] = AddWindowFrame(controller.AddChild("tutorParentObject"), {720, 480});

  Element& pair = AddStep(panel, "pairVegetablesAnimator", "greenhousePair");
  AddPairPicture(pair);
  Button& ok = AddRoundButton(pair, "pairOkButton", At(Anchor::Bottom, {0, -44}, {116, 116}), Hue::Lime, "Ui/check");
  AddTappingHand(ok);

  Element& sowing = AddStep(panel, "setSeedAnimator", "greenhouseSow");
  AddSowingPicture(sowing);
  Button& plus = AddRoundButton(sowing, "setSeedButton", At(Anchor::Center, {0, 24}, {116, 116}), Hue::Lime, "Ui/plus");
  AddTappingHand(plus);

  return controller.Add<GreenhouseTutorial>({
      .tutorParentObject = canvas.Owner(),
      .pairVegetablesAnimator = AnimateUi(pair, "Greenhouse/pair_vegetables"),
      .pairOkButton = ok,
      .setSeedAnimator = AnimateUi(sowing, "Greenhouse/set_seed"),
      .setSeedButton = plus,
  });
}

}  // namespace plumopal
