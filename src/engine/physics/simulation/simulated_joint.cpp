/*
 * Holds a body to another, or to the world, at a pivot. The constructor fixes the pivot as each
 * object sees it, from where the bodies stand at that moment, and `BeginStep` converts both frames
 * to the present centres of mass. That has to happen before the bodies' `TakeResult`, which clears
 * `WasMoved`.
 */
#include "engine/physics/simulation/simulated_joint.h"

#include "engine/physics/joint.h"
#include "engine/physics/simulation/conversions.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/scene/object.h"

namespace plumopal {

SimulatedJoint::SimulatedJoint(const Joint& joint, SimulatedBody& body, SimulatedBody* connected,
                               btDiscreteDynamicsWorld& world)
    : _body(body), _connected(connected), _world(world) {
  const btVector3 axis = ToBullet(Normalized(joint.HingeAxis().value_or(kForward)));
  // Poses carry no scale, so the anchor is scaled here: 0.5 along an axis of scale 2 lies 1 from
  // the origin.
  _onBody = btTransform(shortestArcQuat(ToBullet(kForward), axis), ToBullet(joint.Anchor() * joint.Owner().Scale()));
  const btTransform inWorld = body.Pose() * _onBody;
  _onConnected = connected ? connected->Pose().inverseTimes(inWorld) : inWorld;

  // `_ground` has no mass and stays at the origin without being added to the world, so a frame on
  // it is in world coordinates.
  btRigidBody& other = connected ? connected->BulletBody() : _ground;
  if (joint.HingeAxis()) {
    _constraint = std::make_unique<btHingeConstraint>(body.BulletBody(), other, _onBody, _onConnected);
  } else {
    _constraint = std::make_unique<btPoint2PointConstraint>(body.BulletBody(), other, _onBody.getOrigin(),
                                                            _onConnected.getOrigin());
  }
  world.addConstraint(_constraint.get());
}

SimulatedJoint::~SimulatedJoint() { _world.removeConstraint(_constraint.get()); }

void SimulatedJoint::BeginStep() {
  // Bullet measures from the centres of mass, which move when the colliders change.
  const btTransform onBody = _body.MassFrame().inverseTimes(_onBody);
  const btTransform onConnected = _connected ? _connected->MassFrame().inverseTimes(_onConnected) : _onConnected;
  if (_constraint->getConstraintType() == HINGE_CONSTRAINT_TYPE) {
    static_cast<btHingeConstraint&>(*_constraint).setFrames(onBody, onConnected);
  } else {
    auto& ball = static_cast<btPoint2PointConstraint&>(*_constraint);
    ball.setPivotA(onBody.getOrigin());
    ball.setPivotB(onConnected.getOrigin());
  }
  // With neither side dynamic there is nothing for the solver to move. Either side may change, so
  // this is set at each step.
  _constraint->setEnabled(_body.IsDynamic() || (_connected && _connected->IsDynamic()));
  if (_body.WasMoved() || (_connected && _connected->WasMoved())) {
    _constraint->getRigidBodyA().activate();
    _constraint->getRigidBodyB().activate();
  }
}

}  // namespace plumopal
