#pragma once

#include <functional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/singleton.h"

namespace plumopal {

class Animator;
class Collider;
class Outfit;
enum class EMainTutorial : std::uint8_t;

/// The pet of the current room: turns its needs, the player's taps and boredom into performances.
class PlayerController final : public Singleton<PlayerController> {
 public:
  struct Setup {
    Ref<Animator> animator;
    Ref<Object> eyesPos;
    /// Catches the taps between the body's zones, outside the living room.
    Ref<Collider> capsule;
    Ref<Outfit> outfit;
  };

  explicit PlayerController(const Setup& setup);

  /// Whether it is tired enough to lie down.
  static bool CanSleep();
  /// Whether neither the toilet nor sleep is urgent.
  static bool CanPlay();
  bool IsSleep() const { return _isSleep; }
  /// Whether it is busy with a performance that nothing may interrupt.
  bool IsAnimated() const;

  void GoToSleep();
  /// Lies asleep from the first frame on.
  void SleepImmediately();
  /// An awake pet shakes its head instead.
  void WakeUp();
  /// Wakes the room's pet and runs `action` once it is up. False, and nothing happens, when there is none to wake.
  static bool WakeUpAndThen(std::function<void()> action);
  void PlayNoWant();
  void GoToToilet();
  void ResetToiletTrigger();
  void DoOverFeed(bool value);

  /// Starts or ends following `LookTo` with its head.
  void CanLook(bool canLook);
  void LookTo(const Vec3& foodPos);
  void LookToFridge(bool isLooking);

  /// A tap on the zone `source`: 0 the head, 1 the body, 2 the arms, 3 the legs.
  void OnTap(int source);
  void DoAlternativeTapReaction(int source) { OnTap(source); }
  void SetOnTapCooldown(bool value) { _onTapCoolDown = value; }

  /// Whether leaving the room wakes it first.
  bool NeedWakeup = true;

 private:
  static constexpr float BORED_TIME = 25;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;

  /// Sets the trigger and puts boredom off, unless the pet is busy.
  void React(std::string_view trigger);
  void DoCriticalHungry();
  void DoCriticalTiredness();
  void DoCriticalToilet();
  void DoCriticalWash();
  void DoEat();
  void DoNoWantEat();
  void DoNoWant();
  void DoSleep();
  void DoJoy(int source);
  void EnjoyRepeating();
  void CheckSad(bool isSad);
  void FinishJoyStep(int source);
  void OnTutorialStateChange(EMainTutorial state);
  void Remind(EMainTutorial state);

  /// Dresses it in the worn items. One that has no model is left out.
  void BuildCharacter();

  Ref<Animator> _animator;
  Ref<Object> _eyesPos;
  Ref<Collider> _capsule;
  Ref<Outfit> _outfit;

  float _boredTime = BORED_TIME;  ///< The seconds left until it gets bored.
  bool _isSleep = false;
  bool _onTapCoolDown = false;
  Subscription _dCurrentAction;
};

}  // namespace plumopal
