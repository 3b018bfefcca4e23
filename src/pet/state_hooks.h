#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"

// What the pet's performances tell the game.
namespace plumopal {

/// The pet is busy for as long as the state lasts.
class ActionBehaviour final : public StateHook {
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
};

/// Forgets the moods that the pet was about to show, which the state may have put right: no hunger after a meal.
class ForgetMoodsBehaviour final : public StateHook {
  void OnStateEnter(Animator& animator) override;
};

/// Forgets the frights that came while the pet was too busy to jump at them.
class ForgetFrightsBehaviour final : public StateHook {
  void OnStateExit(Animator& animator) override;
};

/// Holds a bool at a value while the state lasts.
class BoolBehaviour final : public StateHook {
 public:
  explicit BoolBehaviour(std::string boolName, bool onStateUpdate = true)
      : _boolName(std::move(boolName)), _onStateUpdate(onStateUpdate) {}

 private:
  void OnStateUpdate(Animator& animator) override { animator.SetBool(_boolName, _onStateUpdate); }

  std::string _boolName;
  bool _onStateUpdate;
};

/// Counts the times that the state is entered in an int parameter, round and round from 0 to `maxVal`; with a
/// `maxVal` of 0, without end. It stays at 0 during the main tutorial.
class Counter final : public StateHook {
 public:
  Counter(std::string varName, int maxVal) : _varName(std::move(varName)), _maxVal(maxVal) {}

 private:
  void OnStateEnter(Animator& animator) override;

  std::string _varName;
  int _maxVal;
};

/// The hunger bar fills over the meal.
class EatBehaviour final : public StateHook {
  void OnStateEnter(Animator& animator) override;
};

/// The toilet need is met, and its bar fills over the visit.
class ToiletBehaviour final : public StateHook {
  void OnStateEnter(Animator& animator) override;
};

class WakeupBehavior final : public StateHook {
 public:
  /// Runs once, when the pet has finished waking up. It is dropped with the room.
  static std::function<void()>& OnExit();

  ~WakeupBehavior() override { OnExit() = nullptr; }

 private:
  void OnStateExit(Animator& animator) override;
};

/// The bedroom offers its dreams while the state lasts.
class SleepBehaviour final : public StateHook {
  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
};

}  // namespace plumopal
