#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/singleton.h"
#include "pet/needs/need.h"

namespace plumopal {

/// The persistent owner of the pet's six needs. It runs them down, also for the time that the player is away, and
/// lets the pet refuse a raise while a more urgent need is critical.
class NeedsManager final : public Singleton<NeedsManager> {
 public:
  /// Runs the callback as soon as the needs are loaded, unless `waiter` has ended by then.
  static void Check(Lifetime& waiter, std::function<void()> callback);
  static bool IsLoad();
  static const Event<>& OnLoadSuccess();

  /// Whether every main need is critical.
  static const Observable<bool>& IsSad();
  /// Carries a main need other than `WASH` whose `IsCritical` is to be shown afresh.
  static const Event<MainNeed>& CriticalChanged();
  /// A main need other than `WASH` has turned critical.
  static const Event<>& OnNeedsNotifyOnFarm();
  /// Whether the pet is asleep.
  static bool CanSleep();
  /// Also saves it. Clearing it wakes the pet; `GoToSleep` starts the rest.
  static void SetCanSleep(bool canSleep);

  // Everything below is only for when the needs are loaded.

  static ANeed& Need(ENeedType type);
  static MainNeed& Toilet() { return Instance().Main(ENeedType::TOILET); }
  static MainNeed& Hungry() { return Instance().Main(ENeedType::HUNGRY); }
  static MainNeed& Tiredness() { return Instance().Main(ENeedType::TIREDNESS); }
  static MainNeed& Joy() { return Instance().Main(ENeedType::JOY); }
  static MainNeed& Wash() { return Instance().Main(ENeedType::WASH); }
  static SecondaryNeed& Teeth() { return *Instance()._teeth; }

  /// False when the need is full, or when the pet shows a more urgent one instead.
  bool IncreaseNeed(ENeedType type, float value);
  bool IncreaseNeedToFull(ENeedType type);
  /// Whether the need may be raised now. When not, the pet shows the more urgent one.
  bool PassesGate(ENeedType type);
  /// False when the pet shows a more urgent need instead, or is left exhausted.
  bool DecreaseTiredness(float value);
  /// Starts the sleep, unless the pet is rested or has a more urgent need.
  void GoToSleep();
  /// Rests and wakes a pet that is still napping as the tutorial ends, lest it sleep on in the next room.
  void FinishTutorialNap();

  bool HasAnyCritical() const;
  static bool CanBored() { return !Instance().HasAnyCritical(); }
  /// What keeps the pet at home: the toilet, else tiredness, else nothing.
  std::vector<MainNeed*> GetCriticalNeeds() const;
  /// Raises `CriticalChanged` for each of its needs.
  void UpdCritical() const;

  /// Starts the needs running down, unless the main tutorial is still going on.
  void SetTimers();
  /// Leaves the player something to do after the tutorial.
  static void OnTutorialEnd();

  // For development builds.
  void NeedsHack();
  void NeedsHackDrop();

 protected:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;
  void OnDestroy() override;

 private:
  /// What others may listen to before the manager exists.
  struct Shared;
  static Shared& State();

  void Initialize();
  void LoadNeeds();
  MainNeed& Main(ENeedType type) const;
  bool IncreaseMain(ENeedType type, float value);
  static bool IncreaseSecondary(ENeedType type, float value);
  /// Whether no more urgent need is critical. When one is, the pet shows what it needs first.

  // The time away: needs_away.cpp.
  bool OwnsNeeds() const { return IsInstance() && IsLoad(); }
  void Leave();
  void ComeBack();

  // Running down: needs_decay.cpp.
  void WatchCriticalFlags();
  static Subscription StartDecay(float period, std::function<void()> step);
  void OnCritical();
  void OnCritical(ENeedType type);
  bool TakesOver(const MainNeed& candidate) const;
  void DoCriticalAction();

  // Sleep: needs_sleep.cpp.
  void OnSleepEnded();
  void CalcSleep();

  /// The most urgent first.
  std::vector<std::unique_ptr<MainNeed>> _mainNeeds;
  std::unique_ptr<SecondaryNeed> _teeth;
  /// The need that the pet shows; it may have been met since it was chosen.
  MainNeed* _currentCrit = nullptr;
  std::vector<Subscription> _decayTimers;
  /// Apart from the others, because sleep stops it.
  Subscription _dTiredness;
  Subscription _dSleep;
  bool _hasCriticalTimer = false;
  bool _isAway = false;
};

}  // namespace plumopal
