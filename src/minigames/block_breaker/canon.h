#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class ParticleSystem;

/// The paddle's pop gun. Its object is active only while it shoots, and its bullets go when it does.
class Canon final : public Component {
 public:
  struct Setup {
    Template bullet;
    Template showingParticles;
    /// Takes the trigger "Shot".
    Ref<Animator> animator;
    Ref<ParticleSystem> fire;
    Ref<ParticleSystem> smoke;
    /// Seconds between shots.
    float delay = 1;
  };

  explicit Canon(Setup setup) : _parts(std::move(setup)) {}

  /// Does nothing while it is shooting already.
  void StartShooting(float seconds);
  void SetAnimationSpeed(float speed);

 private:
  void OnDestroy() override;
  void Shoot();
  void StopShooting();

  Setup _parts;
  Subscription _shots;
  std::vector<Ref<Object>> _bulletPool;
};

}  // namespace plumopal
