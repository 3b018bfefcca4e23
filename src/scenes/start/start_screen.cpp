/*
 * Builds the start screen: the opening title with a notice over the right of it. AddNotice makes
 * the notice's texts and buttons and returns a setup with references to them. BuildStartScreen
 * adds the animator to that setup and only then creates the StartManager, which works with these
 * widgets.
 */
#include "engine/animation/animator.h"
#include "core/start/start_manager.h"
#include "scenes/global_objects.h"
#include "scenes/kit/window_frame.h"
#include "scenes/start/start_up.h"
#include "scenes/start/title.h"

namespace plumopal {
namespace {

constexpr Color kHeaderColor = Color::Hex(0x8340C4);

/// Fills in all but the animator.
StartManager::Setup AddNotice(Canvas& canvas) {
  Image& notice = AddImage(canvas, "notice", At(Anchor::Center, {265, 0}, {700, 660}), PanelLook());
  Text& header = AddText(notice, "headerText", Along(Anchor::Top, 104, {60, 60, 36}), BodyText("", 38));
  header.SetTint(kHeaderColor);
  // The margins clear the header, which ends at 36 + 104 = 140 from the top, and the buttons,
  // which end at 138 + 76 = 214 from the bottom.
  Image& card = AddImage(notice, "card", Stretch({44, 44, 146, 226}), CardLook());
  Text& description = AddText(card, "descriptionText", Stretch({26, 26, 18, 18}), BodyText("", 25));

  Button& policy = AddPillButton(notice, "policyButton", At(Anchor::Bottom, {0, 138}, {560, 76}), Hue::Sky);
  Button& next = AddPillButton(notice, "nextButton", At(Anchor::Bottom, {0, 46}, {340, kButtonHeight}), Hue::Lime);
  return {.nextButton = next,
          .policyButton = policy,
          .headerText = header,
          .descriptionText = description,
          .nextText = AddLabel(next, TitleText("", 40)),
          .policyButtonText = AddLabel(policy, TitleText("", 28))};
}

}  // namespace

void BuildStartScreen(Object& scene) {
  scene.Add<BuildConfigLoader>(ListGlobalObjects());

  const Title title = AddTitle(scene, true);
  // Asked of the class, as this scene has no StartManager yet.
  title.plumo.Play(StartManager::IsNeedNotify() ? "wave" : "hello");

  StartManager::Setup setup = AddNotice(title.canvas);
  setup.animator = AnimateUi(scene, "start_screen");
  scene.Add<StartManager>(setup);
}

}  // namespace plumopal
