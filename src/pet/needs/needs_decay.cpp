/*
 * Runs the needs down while the game is on and decides which critical need the pet shows. Looping
 * timers lower the levels; after a main need's step the sadness is worked out again, and except
 * for joy that need may also become `_currentCrit`. A separate timer then shows `_currentCrit` for
 * as long as a main need is critical. The steps find the needs through the manager, so these must
 * be loaded before `SetTimers`.
 */
#include <algorithm>

#include "engine/base/random.h"
#include "core/game_manager.h"
#include "core/time/time_controller.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_shared.h"

namespace plumopal {
namespace {

/// While the game runs, hunger ignores its span and loses 20.4 points an hour.
constexpr float kHungerStep = 0.028333334f;
// Seconds between two steps: 720 steps an hour of about 0.02833 points make the 20.4.
constexpr float kHungerPeriod = 5;
/// Seconds between two showings of the current critical need.
constexpr float kCriticalPeriod = 10;

bool IsCritical(const std::unique_ptr<MainNeed>& need) { return need->IsCritical.Value(); }

float SpanOf(const ANeed& need) { return static_cast<float>(need.Span()); }

}  // namespace

const Observable<bool>& NeedsManager::IsSad() { return State().isSad; }

const Event<MainNeed>& NeedsManager::CriticalChanged() { return State().criticalChanged; }

const Event<>& NeedsManager::OnNeedsNotifyOnFarm() { return State().notifyOnFarm; }

void NeedsManager::WatchCriticalFlags() {
  for (const auto& need : _mainNeeds) {
    if (need->Type() == ENeedType::WASH) continue;
    need->becomeCritical.Subscribe(*this, [](bool hasBecome) {
      if (hasBecome) State().notifyOnFarm.Raise();
    });
    // Reports the end of a critical state too, so the listener has to read `IsCritical` from the
    // need it is handed.
    need->IsCritical.Subscribe(*this, [watched = need.get()](bool) { State().criticalChanged.Raise(*watched); });
  }
}

void NeedsManager::UpdCritical() const {
  for (const auto& need : _mainNeeds) {
    if (need->Type() != ENeedType::WASH) State().criticalChanged.Raise(*need);
  }
}

bool NeedsManager::HasAnyCritical() const { return std::ranges::any_of(_mainNeeds, IsCritical); }

std::vector<MainNeed*> NeedsManager::GetCriticalNeeds() const {
  for (const ENeedType type : {ENeedType::TOILET, ENeedType::TIREDNESS}) {
    if (Main(type).IsCritical.Value()) return {&Main(type)};
  }
  return {};
}

void NeedsManager::SetTimers() {
  if (!GameManager::MainTutorial().IsFinished()) return;
  const auto lower = [this](ENeedType type, float points) {
    return [this, type, points] {
      Main(type).Decrease(points);
      OnCritical(type);
    };
  };
  // Starting from an empty list keeps a repeated call from piling up a second set of timers.
  _decayTimers.clear();
  // A span of 300 loses 1/300 of a point each second, so a point in 300 seconds. Joy, wash and
  // teeth lose a whole point once a span instead.
  _decayTimers.push_back(StartDecay(1, lower(ENeedType::TOILET, 1 / SpanOf(Toilet()))));
  _decayTimers.push_back(StartDecay(kHungerPeriod, lower(ENeedType::HUNGRY, kHungerStep)));
  _dTiredness = StartDecay(1, lower(ENeedType::TIREDNESS, kTirednessPerSecond));
  // The pet never asks for joy, so that only counts towards sadness.
  _decayTimers.push_back(StartDecay(SpanOf(Joy()), [this] {
    Joy().Decrease();
    OnCritical();
  }));
  _decayTimers.push_back(StartDecay(SpanOf(Wash()), lower(ENeedType::WASH, 1)));
  _decayTimers.push_back(StartDecay(SpanOf(Teeth()), [] { Teeth().Decrease(); }));
}

Subscription NeedsManager::StartDecay(float period, std::function<void()> step) {
  return TimeController::SetTimerDisposable({.timeSpan = period, .isLooped = true, .onStep = std::move(step)});
}

// One main need that is not critical ends the sadness. On an empty list `all_of` would be true, so
// the needs must be loaded first.
void NeedsManager::OnCritical() { State().isSad.Set(std::ranges::all_of(_mainNeeds, IsCritical)); }

void NeedsManager::OnCritical(ENeedType type) {
  OnCritical();
  MainNeed& need = Main(type);
  if (need.IsCritical.Value() && TakesOver(need)) _currentCrit = &need;
  // Four needs step through here, some every second; the flag keeps them from starting more than
  // one showing timer.
  if (_hasCriticalTimer || !_currentCrit || !HasAnyCritical()) return;

  _hasCriticalTimer = true;
  TimeController::SetTimer(*this, {.timeSpan = kCriticalPeriod,
                                   .isLooped = true,
                                   .loopedWhile = [this] { return HasAnyCritical(); },
                                   .onStep = [this] { DoCriticalAction(); },
                                   .onCompleted = [this] { _hasCriticalTimer = false; },
                                   .isDoStepImmediately = true});
}

// The lower priority number wins, so 1 displaces 2 but 2 never displaces 1. Equal ones are left to
// chance, drawn again at every step of the candidate.
bool NeedsManager::TakesOver(const MainNeed& candidate) const {
  if (!_currentCrit || _currentCrit == &candidate) return true;
  if (candidate.Priority() != _currentCrit->Priority()) return candidate.Priority() < _currentCrit->Priority();
  return Random::Shared().Range(0, 2) == 0;
}

void NeedsManager::DoCriticalAction() {
  if (!_currentCrit) return;
  if (_currentCrit->IsCritical.Value()) {
    _currentCrit->CallCriticalEvent();
  } else {
    // The need has been met, so nothing is shown this time; the next step of a need that is
    // critical chooses anew.
    _currentCrit = nullptr;
  }
}

}  // namespace plumopal
