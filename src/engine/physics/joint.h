#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace plumopal {

class RigidBody;

/// Pins the body on its object to another body, or to the world, as the two lie at the next physics step.
/// Joined bodies do not collide with each other.
class Joint final : public Component {
 public:
  struct Setup {
    Vec3 anchor;                    ///< The pivot, in local space.
    std::optional<Vec3> hingeAxis;  ///< In local space. Without one it is a ball joint, which turns every way.
    Ref<RigidBody> connectedBody;
  };

  Joint() : Joint(Setup{}) {}
  explicit Joint(Setup setup) : _setup(std::move(setup)) {}

  const Vec3& Anchor() const { return _setup.anchor; }
  const std::optional<Vec3>& HingeAxis() const { return _setup.hingeAxis; }
  /// While it is null or not running, the joint hangs on the world.
  RigidBody* ConnectedBody() const { return _setup.connectedBody.Get(); }
  void SetConnectedBody(Ref<RigidBody> body) { _setup.connectedBody = std::move(body); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
};

}  // namespace plumopal
