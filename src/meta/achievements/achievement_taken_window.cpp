/*
 * Plays one cup's celebration as a sequence of animator states. Show fills in the cup and collects
 * its clothes, and each tap accepted in the "waiting" state either brings on the next item or
 * starts the way out. OnFrame watches for the "gone" state and then hides the object, which lets
 * the next cup in the queue be shown.
 */
#include "meta/achievements/achievement_taken_window.h"

#include "platform/log.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/model/pet_records.h"
#include "core/model/reward_records.h"
#include "core/ui/localization.h"
#include "meta/achievements/achievement_icon_selector.h"
#include "meta/hud/main_ui.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

constexpr std::string_view kAchievementSound = "Sounds/Ui/cup";

}  // namespace

AchievementTakenWindow::AchievementTakenWindow(const Setup& setup)
    : _animator(setup.animator),
      _achievementImage(setup.achievementImage),
      _achievTypeIcon(setup.achievTypeIcon),
      _wardrobeImage(setup.wardrobeImage),
      _wardrobeName(setup.wardrobeName),
      _fullScreenTopButton(setup.fullScreenTopButton) {}

void AchievementTakenWindow::OnCreate() {
  _fullScreenTopButton->Clicked().Subscribe(*this, [this] { NextStep(); });
}

void AchievementTakenWindow::OnFrame() {
  if (_animator->IsInState("gone")) Hide();
}

void AchievementTakenWindow::Show(const MAchiev& achievement) {
  // While the object is active, AchievementManager holds back further cups.
  Owner().SetActive(true);
  AnalyticsManager::AchievementTaken(achievement.Id);
  _achievementImage->SetSprite(achievement.Sprite());
  _achievementImage->SetLook(achievement.IsUnique() ? Look::Gold : Look::Normal);
  _achievTypeIcon->SetType(achievement.Type);
  SoundManager::PlaySfxSecondary(kAchievementSound);

  _clothes = achievement.GetRelevantWardrobeItems();
  // Reset for each cup, because the same window is used again and the flag from the last one would
  // choose the wrong exit.
  _wasClothes = false;
  Log::Info("_clothes count {}", _clothes.size());

  PlumoImageAnimator().SetTrigger("Show");
  _animator->SetTrigger("ShowEffect");
  _animator->SetTrigger("ShowCup");
  GameManager::MainUi().UpdateAchievementsBouncing();
}

void AchievementTakenWindow::NextStep() {
  // A tap that was meant for the farm must not dismiss a cup unseen, nor one on the way out the next cup.
  if (!_animator->IsInState("waiting")) return;
  // With two items, the first two accepted taps show them and the third leaves through
  // "HideClothes". With none, the first accepted tap leaves through "HideCup".
  if (_clothes.empty()) {
    PlumoImageAnimator().SetTrigger("Hide");
    _animator->SetTrigger("HideEffect");
    _animator->SetTrigger(_wasClothes ? "HideClothes" : "HideCup");
  } else {
    ShowClothes(*_clothes.front());
    _clothes.erase(_clothes.begin());
  }
}

void AchievementTakenWindow::ShowClothes(const MWardrobeItem& item) {
  _wardrobeImage->SetSprite(item.GetSprite());
  _wardrobeName->SetValue(Localization::Get(item.Id));
  _animator->SetTrigger("HideCup");
  _animator->SetTrigger("ShowClothes");
  _wasClothes = true;
}

void AchievementTakenWindow::Hide() {
  // The object must be inactive before onHide is raised: the manager's handler shows the next cup
  // only if it finds the window inactive.
  Owner().SetActive(false);
  onHide.Raise();
}

Animator& AchievementTakenWindow::PlumoImageAnimator() const { return *Owner().Get<Animator>(); }

}  // namespace plumopal
