/*
 * Leads through two pictures by a chain of taps and timers: the first button plays the first
 * picture, a delay swaps it for the second, the other button plays that one, and a second delay
 * closes everything.
 */
#include "farm/greenhouse/greenhouse_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/system/prefs.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "farm/greenhouse/greenhouse_manager.h"

namespace plumopal {
namespace {

constexpr char kPlay[] = "Play";
constexpr float kPlaySeconds = 3;

}  // namespace

void GreenhouseTutorial::TryStartTutorial() {
  const bool isDue = !GreenhouseManager::IsTutorialCompleted();
  _view.tutorParentObject->SetActive(isDue);
  if (!isDue) return;
  _view.pairVegetablesAnimator->Owner().SetActive(true);
  // Subscribed for a single tap, so tapping again while the picture plays does not start a second
  // timer.
  _view.pairOkButton->Clicked().SubscribeOnce(*this, [this] { ShowNextTutor(); });
  _view.setSeedButton->Clicked().SubscribeOnce(*this, [this] { InvokeFinishTutorial(); });
}

void GreenhouseTutorial::ShowNextTutor() {
  _view.pairVegetablesAnimator->SetTrigger(kPlay);
  CallAfter(*this, kPlaySeconds, [this] { SwapCanvases(); });
}

void GreenhouseTutorial::SwapCanvases() const {
  _view.pairVegetablesAnimator->Owner().SetActive(false);
  _view.setSeedAnimator->Owner().SetActive(true);
}

void GreenhouseTutorial::InvokeFinishTutorial() {
  _view.setSeedAnimator->SetTrigger(kPlay);
  CallAfter(*this, kPlaySeconds, [this] { FinishTutorial(); });
}

void GreenhouseTutorial::FinishTutorial() const {
  _view.tutorParentObject->SetActive(false);
  _view.setSeedAnimator->Owner().SetActive(false);
  // Written at the very end, so leaving earlier brings the tutorial back at the next visit.
  Prefs().SetInt(kCompletedKey, 1);
}

}  // namespace plumopal
