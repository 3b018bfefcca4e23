#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace plumopal {

class Joint;
class SimulatedBody;

/// A running joint's stand-in, for one pair of bodies. It must not outlive them.
class SimulatedJoint {
 public:
  /// A null `connected` is the world.
  SimulatedJoint(const Joint& joint, SimulatedBody& body, SimulatedBody* connected, btDiscreteDynamicsWorld& world);
  SimulatedJoint(const SimulatedJoint&) = delete;
  SimulatedJoint& operator=(const SimulatedJoint&) = delete;
  ~SimulatedJoint();

  /// After the bodies' own `BeginStep`.
  void BeginStep();

  const SimulatedBody& Body() const { return _body; }
  const SimulatedBody* Connected() const { return _connected; }

 private:
  SimulatedBody& _body;
  SimulatedBody* _connected;
  btDiscreteDynamicsWorld& _world;
  /// The pivot, whose z axis is the hinge's, as each side's object sees it.
  btTransform _onBody;
  btTransform _onConnected;
  btRigidBody _ground{0, nullptr, nullptr};
  std::unique_ptr<btTypedConstraint> _constraint;
};

}  // namespace plumopal
