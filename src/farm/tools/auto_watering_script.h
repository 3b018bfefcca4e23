#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class ParticleSystem;

/// The sprinkler on a bed that waters itself. It is only for show: the bed's rules keep the earth wet.
class AutoWateringScript final : public Component {
 public:
  // In seconds: from the start of a turn to the first drops, and how long they fly.
  static constexpr float WATER_OFFSET = 0.3f;
  static constexpr float WATER_LENGTH = 0.5f;

  struct Setup {
    /// Takes the trigger "Rotate".
    Ref<Animator> animator;
    Ref<ParticleSystem> particles;
  };

  explicit AutoWateringScript(const Setup& setup) : _animator(setup.animator), _particles(setup.particles) {}

  void UpdateState(bool hasAutoWatering, bool hasPlant);

 private:
  void StartWatering();
  void AutoPlay();

  Ref<Animator> _animator;
  Ref<ParticleSystem> _particles;
  Subscription _watering;
};

}  // namespace plumopal
