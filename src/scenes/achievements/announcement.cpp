/*
 * Builds the hidden window that announces a prize and gives it to the achievement manager. A cup
 * and a piece of clothing are both laid out on one stage, each with its own caption; nothing here
 * chooses between them. One animator on the canvas runs the show, and its named events set off the
 * confetti and sounds.
 */
#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "core/ui/localized_text.h"
#include "meta/achievements/achievement_icon_selector.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/achievements/achievement_taken_window.h"
#include "scenes/achievements/achievements.h"
#include "scenes/achievements/cup.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/portrait.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

// The ribbon is named after its prize: "cup" gives "cupCaption" and "clothes" gives
// "clothesCaption".
void AddCaption(Element& prize, std::string key) {
  Image& ribbon =
      AddImage(prize, prize.Owner().Name() + "Caption", At(Anchor::Bottom, {0, -96}, {500, 84}), RibbonLook());
  AddText<MultiLangText>(ribbon, "title", Stretch({48, 48, 6, 20}), {std::move(key), TitleText("", 38)});
}

// The event names tie this code to the announcement's animation, so a rename has to be made in
// both. The callbacks keep a reference to `cannon`, which must therefore live as long as the
// animator can raise events.
void PlayEffects(Animator& animator, Element& cannon) {
  animator.OnEvent(animator, "landed", [&cannon] { ThrowConfetti(cannon, 80, 1700); });
  animator.OnEvent(animator, "unwrapped", [&cannon] {
    ThrowConfetti(cannon, 36, 1300);
    SoundManager::PlaySfxSecondary("Sounds/Ui/reward");
  });
  animator.OnEvent(animator, "cheer", [] { SoundManager::PlaySfx("Sounds/Plumo/yay"); });
  animator.OnEvent(animator, "leave", [] { SoundManager::PlaySfx("Sounds/Ui/whoosh"); });
}

void BuildTakenWindow(Object& window) {
  // Nothing in this builder switches the window on again.
  window.SetActive(false);
  Canvas& canvas = AddCanvas(window, "Canvas", SortOrder::kNewCup);
  AddBlocker(canvas, "bg", Color::Hex(0x5B2A93, 0.88f));
  AddImage(canvas, "flags", At(Anchor::Top, {0, 4}), Icon("Ui/bunting"));
  Element& stage = AddPanel(canvas, "stage", At(Anchor::Center, {110, 20}, {440, 440}));
  AddRays(AddPanel(stage, "glow"), Sized({780, 780}));
  Element& cannon = AddPanel(stage, "confetti");
  AddPortrait(AddPanel(canvas, "plumo"), At(Anchor::Center, {-330, -60}, {500, 500}), "dance");

  Element& cup = AddPanel(stage, "cup");
  // Only the metal and the icon are handed to the window below; the medallion and the shine need
  // no reference there.
  const CupPicture picture = AddCupPicture(cup);
  AddCaption(cup, "newCup");

  Element& clothes = AddPanel(stage, "clothes");
  Image& card = AddImage(clothes, "card", Sized({400, 420}), PanelLook());
  // Built without a sprite, as the name below is built with an empty key: both are passed to the
  // window component.
  Image& garment = AddImage(card, "wardrobeImage", At(Anchor::Center, {0, 36}, {270, 270}), {.keepsAspect = true});
  Text& name =
      AddText<MultiLangText>(card, "wardrobeName", At(Anchor::Bottom, {0, 48}, {320, 56}), {"", BodyText("", 38)});
  AddCaption(clothes, "newClothes");

  AddTappingHand(canvas).SetPlacement(At(Anchor::BottomRight, {-150, 170}, {1, 1}));
  Animator& animator = Animate(canvas.Owner(), "Animators/Ui/Cups/announcement");
  PlayEffects(animator, cannon);
  AnimateUi(window, "Cups/plumo_image");
  // The full-screen button is created inside this initializer, after the canvas's other children,
  // and stretches across the whole canvas.
  window.Add<AchievementTakenWindow>({
      .animator = animator,
      .achievementImage = picture.icon,
      .achievTypeIcon = picture.metal,
      .wardrobeImage = garment,
      .wardrobeName = name,
      .fullScreenTopButton = WithSound(AddButton(canvas, "fullScreenTopButton", Stretch())),
  });
}

}  // namespace

void BuildAchievementManager(Object& manager) {
  // Dereferencing relies on BuildTakenWindow having added the component to the new child.
  manager.Add<AchievementManager>(*manager.AddChild("takenWindow", BuildTakenWindow).Get<AchievementTakenWindow>());
}

}  // namespace plumopal
