#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "core/start/start_manager.h"
#include "scenes/global_objects.h"
#include "scenes/kit/window_frame.h"
#include "scenes/start/start_up.h"
#include "scenes/start/title.h"

namespace plumopal {
namespace {

/// Fills in all but the animator.
StartManager::Setup AddNotice(Canvas& canvas) {
  Image& notice = AddImage(canvas, "notice", At(Anchor::Center, {265, 0}, {700, 660}), PanelLook());
  Text& header = AddText(notice, "headerText", Along(Anchor::Top, 104, {60, 60, 36}), TitleText("", 38));
  header.SetTint(Palette::kButter);
  Image& card = AddImage(notice, "card", Stretch({44, 44, 146, 226}), CardLook());
  Text& description = AddText(card, "descriptionText", Stretch({26, 26, 18, 18}), BodyText("", 25));

  Button& policy = AddPillButton(notice, "policyButton", At(Anchor::Bottom, {0, 142}, {520, 72}), Hue::Sky);
  Button& next = AddPillButton(notice, "nextButton", At(Anchor::Bottom, {0, 46}, {340, kButtonHeight}), Hue::Lime);
  return {.nextButton = next,
          .policyButton = policy,
          .headerText = header,
          .descriptionText = description,
          .nextText = AddLabel(next, TitleText("", 40)),
          .policyButtonText = AddLabel(policy, TitleText("", 26))};
}

}  // namespace

void BuildStartScreen(Object& scene) {
  scene.Add<BuildConfigLoader>(ListGlobalObjects());

  const Title title = AddTitle(scene, true);
  title.plumo.Play(StartManager::IsNeedNotify() ? "wave" : "hello");

  StartManager::Setup setup = AddNotice(title.canvas);
  setup.animator = Animate(scene, "Animators/start_screen");
  // On the second channel, so that Plumo's greeting does not cut the jingle off.
  setup.animator->Events().Subscribe(
      scene, [](const std::string& sound) { SoundManager::PlaySfxSecondary("Sounds/Ui/" + sound); });
  scene.Add<StartManager>(setup);
}

}  // namespace plumopal
