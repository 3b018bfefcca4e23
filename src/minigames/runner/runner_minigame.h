#pragma once

#include "engine/scene/singleton.h"
#include "engine/time/task.h"
#include "minigames/shared/minigame.h"

namespace plumopal {

class Animator;
class BeltItems;
class Button;
class ButtonEvents;
class Canvas;
class Collider;
class Image;
class ParticleSystem;
class RigidBody;

/// The runner: the pet runs on the spot on a belt that gets ever faster, jumps over what it brings and collects coins.
/// The pet's and the belt's animations both play at the game's speed, so a jump covers the same ground at any speed.
class RunnerMinigame final : public Singleton<RunnerMinigame, Minigame> {
 public:
  struct Setup {
    MinigameScreens screens;
    Ref<Animator> character;
    /// Its triggers touch the items.
    Ref<RigidBody> characterCollisionChecker;
    /// Each of its events is the number of an item set.
    Ref<Animator> belt;
    Ref<BeltItems> items;
    Ref<ParticleSystem> crashParticle;
    Ref<Object> coinsIconAnchor;
    Ref<Object> heartsIconAnchor;
    Ref<Canvas> controlsUi;
    Ref<ButtonEvents> jumpButton;
    Ref<Button> punchButton;
    Ref<Image> punchButtonTimebar;
    Ref<Animator> tutorialAnimator;
  };

  explicit RunnerMinigame(const Setup& setup);

  float Speed() const { return _speed; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void SetFrozen(bool isFrozen) override;
  void Restart() override;
  void Continue() override;
  void HideUI() override;
  void ShowUI() override;

  Routine StartTutorial();
  void SpawnNewObject(int hash);
  void UpdateGloves();
  void Jump();
  void HandleCollision(Collider& collider);
  void DealDamage();

  Setup _parts;
  float _speed = 0;
  float _punchTimer = 0;  ///< The seconds for which the gloves stay on.
  float _lastFrameJumpHeight = 0;
};

}  // namespace plumopal
