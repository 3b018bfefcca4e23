#pragma once

#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class AudioSource;
class Collider;

enum class EEggType { CHICKEN, GOLDEN };

/// Throws one egg at a time. The flight is its animation, which ends early when the egg is caught.
class Catapult final : public Component {
 public:
  struct Egg {
    EEggType eggType;
    /// A trigger that touches the pet's basket and nothing else.
    Ref<Collider> collider;
  };

  struct Setup {
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    std::vector<Egg> eggs;
    std::vector<Ref<Animator>> ants;
  };

  explicit Catapult(Setup setup);

  bool IsThrowing() const;
  void Throw(EEggType type);
  void StopThrow();
  void SetSpeed(float speed);

  /// The egg is at the top of its flight.
  Event<> OnEggFly;
  Event<EEggType> OnEggCaught;
  /// The egg has hit the ground; the throw is over a moment later.
  Event<> OnEggBroken;
  Event<> OnEggLost;

 private:
  void OnCreate() override;
  void LoadingEgg();
  void ShootEgg();
  void EggDropped();
  void AnimationEnded();
  void Play(const std::string& sound);
  void TellAnts(std::string_view trigger);

  Ref<Animator> _animator;
  Ref<AudioSource> _audioSource;
  std::vector<Egg> _eggs;
  std::vector<Ref<Animator>> _ants;
};

}  // namespace plumopal
