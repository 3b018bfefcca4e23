#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class RigidBody;

/// The canon's shot. It flies up the field and bursts on the first thing that it touches.
class Bullet final : public Component {
 public:
  struct Setup {
    /// With a trigger for its shape.
    Ref<RigidBody> rb;
    Template destroyParticles;
    float velocity = 8;
  };

  explicit Bullet(Setup setup) : _parts(std::move(setup)) {}

 private:
  void OnCreate() override;

  Setup _parts;
};

}  // namespace plumopal
