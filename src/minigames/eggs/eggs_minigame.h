#pragma once

#include <array>

#include "engine/scene/singleton.h"
#include "engine/time/task.h"
#include "minigames/eggs/catapult.h"
#include "minigames/shared/minigame.h"

namespace plumopal {

class Button;

/// Egg catching: the player moves the pet to the corner where the next egg comes down.
/// The first game of a visit starts with two eggs that show how.
class EggsMinigame final : public Singleton<EggsMinigame, Minigame> {
 public:
  enum class EPosition { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

  struct Corner {
    /// Where the pet stands.
    Ref<Object> Anchor;
    Ref<plumopal::Catapult> Catapult;
    Ref<plumopal::Button> Button;
    /// Takes the bool "Active".
    Ref<Animator> ButtonAnimator;
  };

  struct Setup {
    MinigameScreens screens;
    /// In the order of `EPosition`.
    std::array<Corner, 4> corners;
    Ref<Object> animal;
    Ref<Object> tutorialFinger;
    /// Seconds between throws.
    float startEggThrowDelay = 4;
  };

  explicit EggsMinigame(const Setup& setup);

  /// The pet has changed corner.
  Event<> OnMoved;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SetFrozen(bool isFrozen) override;
  void Restart() override;
  void ShowGameOver() override;

  const Corner& At(EPosition position) const { return _corners[static_cast<std::size_t>(position)]; }
  void MoveToAnchor(EPosition position);
  Routine ThrowEggs();
  void AnimateCatapult(EPosition position);
  void StopThrows();
  void CatchEgg(EEggType type);
  void DelayControl();
  void EggDropped();

  void StartTutorial();
  void EggFly();
  void EndTutorial();

  std::array<Corner, 4> _corners;
  Ref<Object> _animal;
  Ref<Object> _tutorialFinger;
  float _startEggThrowDelay;

  float _eggThrowDelay = 0;
  EPosition _currentPlumoPos = EPosition::TOP_LEFT;
  EPosition _throwingCatapultPos = EPosition::TOP_LEFT;
  bool _tutorial = true;
  bool _secondStepTutorial = false;
  Subscription _throwLoop;
};

}  // namespace plumopal
