#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class Collider;

/// A token that drifts from a broken box towards the paddle.
class Bonus final : public Component {
 public:
  enum class EBonusType { BALLS, CANON, FASTER, SLOWER, LONGER, SHORTER, MAGNET, FIRE, HEALTH, COIN };

  struct Setup {
    EBonusType type = EBonusType::COIN;
    Ref<Collider> trigger;
    /// On the object that shows the token.
    Ref<Animator> animator;
    Template bonusRecieveParticles;
  };

  explicit Bonus(Setup setup) : _parts(std::move(setup)) {}

  void StopBonus();
  void StartBonus();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PickUp();

  Setup _parts;
  bool _pickuped = false;
  bool _bonusStopped = false;
};

}  // namespace plumopal
