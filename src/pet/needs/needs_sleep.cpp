#include <cmath>

#include "platform/log.h"
#include "core/game_manager.h"
#include "core/time/time_controller.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/need_prefs.h"
#include "pet/needs/needs_shared.h"

namespace plumopal {
namespace {

// What tiredness gains in a second asleep.
constexpr float kRestPerSecond = 0.01f;
constexpr float kTutorialRestPerSecond = 16;

}  // namespace

bool NeedsManager::CanSleep() { return State().canSleep; }

void NeedsManager::SetCanSleep(bool canSleep) {
  State().canSleep = canSleep;
  NeedPrefs::SaveAsleep(canSleep);
}

void NeedsManager::GoToSleep() {
  // A raise of zero asks the gate, and makes the pet lie down.
  if (!IncreaseNeed(ENeedType::TIREDNESS, 0)) return;
  _dTiredness.Dispose();

  // The tutorial's nap is over in seconds, and is not slept on after a restart.
  const bool isTutorialNap = GameManager::MainTutorial().CurrentState().Value() == EMainTutorial::TIREDNESS;
  State().canSleep = true;
  if (!isTutorialNap) NeedPrefs::SaveAsleep(true);
  if (_dSleep.IsActive()) return;

  const float rest = isTutorialNap ? kTutorialRestPerSecond : kRestPerSecond;
  const auto sleepsOn = [] { return CanSleep() && Tiredness().Level.Value() < ANeed::MaxLevel; };
  _dSleep = TimeController::SetTimerDisposable({.timeSpan = 1,
                                                .isLooped = true,
                                                .loopedWhile = sleepsOn,
                                                .onStep = [this, rest] { IncreaseNeed(ENeedType::TIREDNESS, rest); },
                                                .onCompleted = [this] { OnSleepEnded(); },
                                                .isDoStepImmediately = !isTutorialNap});
}

void NeedsManager::FinishTutorialNap() {
  if (!CanSleep()) return;
  Tiredness().Level.Set(ANeed::MaxLevel);
  OnSleepEnded();
}

void NeedsManager::OnSleepEnded() {
  _dSleep.Dispose();
  Tiredness().CallOnFullEvent();
  if (!GameManager::MainTutorial().IsFinished() || _dTiredness.IsActive()) return;
  // A pet that has slept does not ask for bed again in this run.
  _dTiredness = StartDecay(1, [this] {
    Tiredness().Decrease(kTirednessPerSecond);
    OnCritical();
  });
}

void NeedsManager::CalcSleep() {
  Log::Info("calcSleep");
  const TimeSpan away = NeedPrefs::TimeAway();
  // The tutorial's nap is not saved, but it outlasts a trip to the background.
  if (_dSleep.IsActive() && !GameManager::MainTutorial().IsFinished()) return;
  SetCanSleep(NeedPrefs::IsAsleep());
  const auto seconds = static_cast<float>(std::floor(away.TotalSeconds()));
  if (CanSleep()) {
    Tiredness().Increase(seconds * kRestPerSecond);
    Log::Info("Tiredness up by {}", seconds * kRestPerSecond);
  } else {
    Tiredness().Decrease(seconds * kTirednessPerSecond);
    Log::Info("Tiredness down by {}", seconds * kTirednessPerSecond);
  }
}

}  // namespace plumopal
