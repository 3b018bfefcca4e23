/*
 * Drives three dialogs around a crossing: one asks for consent and passes the answer on as an
 * event, one counts down a running crossing, and one presents the result. Buttons are wired once
 * at creation, and each Show fills the widgets before it activates the object. The countdown
 * dialog reads its numbers from the greenhouse manager and can cancel the crossing there.
 */
#include "farm/greenhouse/genetic_dialogs.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/ui/localization.h"
#include "core/ui/timer_arrow.h"
#include "core/util/some_tools.h"
#include "farm/greenhouse/greenhouse_manager.h"

namespace plumopal {
namespace {

// Should cover the hiding animations, since the object is switched off when this time is over.
constexpr float kHideSeconds = 1.2f;

}  // namespace

void ParentSeeds::Show(std::shared_ptr<const Sprite> first, std::shared_ptr<const Sprite> second) const {
  firstSeedImage->SetSprite(std::move(first));
  secondSeedImage->SetSprite(std::move(second));
}

void GeneticStartDialogScript::OnCreate() {
  _view.okButton->Clicked().Subscribe(*this, [this] { Answer(OnOk); });
  _view.cancelButton->Clicked().Subscribe(*this, [this] { Answer(OnCancel); });
}

void GeneticStartDialogScript::Show(std::shared_ptr<const Sprite> first, std::shared_ptr<const Sprite> second,
                                    int seconds) {
  _view.parents.Show(std::move(first), std::move(second));
  _view.countdownText->SetValue(SomeTools::SecondsToTimeString(seconds, true));
  Owner().SetActive(true);
}

void GeneticStartDialogScript::Answer(Event<>& answer) {
  // Hiding comes first, so that a handler may open this dialog again without having it closed
  // afterwards.
  Owner().SetActive(false);
  answer.Raise();
}

void GeneticInProcessDialogScript::OnCreate() {
  _view.okButton->Clicked().Subscribe(*this, [this] { Hide(); });
  _view.fullScreenButton->Clicked().Subscribe(*this, [this] { Hide(); });
  _view.cancelButton->Clicked().Subscribe(*this, [this] { Cancel(); });
}

void GeneticInProcessDialogScript::Show() {
  _view.parents.Show(GreenhouseManager::GetSeed0Sprite(), GreenhouseManager::GetSeed1Sprite());
  UpdateTime();
  Owner().SetActive(true);
  // Assigning replaces the earlier subscription, so a repeated Show does not leave two timers
  // running.
  _updates = CallRepeating(1, 1, [this] { UpdateTime(); });
}

void GeneticInProcessDialogScript::UpdateTime() {
  const GreenhouseManager& manager = GreenhouseManager::Instance();
  const int left = manager.SecondsLeft();
  // At least 1, so that a length of zero does not cause a division by zero below.
  const int total = std::max(manager.GetCurrentGeneticLengthInSeconds(), 1);
  _view.countdownText->SetValue(SomeTools::SecondsToTimeString(left, true));
  // With 30 of 120 seconds left, the timer gets 75 percent.
  _view.timer->SetGrowPercent(100 * (1 - static_cast<float>(left) / static_cast<float>(total)));
  if (left <= 0) Hide();
}

void GeneticInProcessDialogScript::Hide() {
  // Dropping the subscription ends the updates; UpdateTime itself gets here when the time runs
  // out.
  _updates = {};
  Owner().SetActive(false);
}

void GeneticInProcessDialogScript::Cancel() {
  Hide();
  GreenhouseManager& manager = GreenhouseManager::Instance();
  // One that has ended since the last update is collected instead.
  if (manager.GeneticNowInProcess()) manager.CancelGenetics();
  // Runs whether the crossing was cancelled or had already ended.
  manager.TryOpenGreenhouse();
}

void GeneticFinishDialogScript::OnCreate() {
  _view.fullScreenButton->Clicked().Subscribe(*this, [this] { Hide(); });
}

void GeneticFinishDialogScript::Show(const std::string& resultSeedId) {
  _view.parents.Show(GreenhouseManager::GetSeed0Sprite(), GreenhouseManager::GetSeed1Sprite());
  _view.resultImage->SetSprite(GreenhouseManager::SeedSprite(resultSeedId));
  // The seed's id doubles as the key of its translated name.
  _view.resultName->SetValue(LocalizationUtil::Tr(resultSeedId, ""));
  Owner().SetActive(true);
  _view.animator->SetTrigger("Show");
  _view.effectsAnimator->SetTrigger("ShowEffect");
}

void GeneticFinishDialogScript::Hide() {
  // Another tap while the dialog is leaving neither restarts the animations nor postpones the
  // switch-off.
  if (_hiding.IsActive()) return;
  _view.animator->SetTrigger("Hide");
  _view.effectsAnimator->SetTrigger("HideEffect");
  _hiding = CallAfter(kHideSeconds, [this] { Owner().SetActive(false); });
}

}  // namespace plumopal
