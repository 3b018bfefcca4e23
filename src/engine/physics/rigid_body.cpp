/*
 * Holds a body's motion and decides which calls wake it. Setters and pushes pass through
 * `WakesFor`, which turns away zero vectors and kinematic bodies.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/running.h"

namespace plumopal {

void RigidBody::SetKinematic(bool isKinematic) {
  if (isKinematic == _setup.isKinematic) return;
  _setup.isKinematic = isKinematic;
  Stop();
  WakeUp();
}

// A zero velocity stops the body without waking it; a kinematic one is left at zero whatever is
// passed.
void RigidBody::SetVelocity(const Vec3& velocity) { _velocity = WakesFor(velocity) ? velocity : Vec3(); }

void RigidBody::SetAngularVelocity(const Vec3& velocity) { _angularVelocity = WakesFor(velocity) ? velocity : Vec3(); }

void RigidBody::AddForce(const Vec3& force) {
  if (WakesFor(force)) _force += force;
}

void RigidBody::AddImpulse(const Vec3& impulse) {
  // An impulse of 10 on a mass of 2 adds 5 metres per second.
  if (WakesFor(impulse)) _velocity += impulse / _setup.mass;
}

void RigidBody::Sleep() {
  Stop();
  _isSleeping = true;
}

void RigidBody::OnEnable() {
  Running<RigidBody>::Add(*this);
  WakeUp();
}

void RigidBody::OnDisable() {
  Running<RigidBody>::Remove(*this);
  // Clears pending force too, so none of it acts after the body is enabled again.
  Stop();
}

void RigidBody::Stop() { _velocity = _angularVelocity = _force = {}; }

bool RigidBody::WakesFor(const Vec3& push) {
  if (IsKinematic() || push == Vec3()) return false;
  WakeUp();
  return true;
}

}  // namespace plumopal
