/*
 * Mirrors one collider as a Bullet object whose role `Read` picks at each step: a part handed to
 * its dynamic body, an obstacle in the world, or a trigger that stays out of it. After each
 * advance `FollowBody` takes the object and its bounds along with the body, and the trigger tests
 * rely on both.
 */
#include "engine/physics/simulation/simulated_collider.h"

#include "engine/physics/simulation/bullet_shape.h"
#include "engine/physics/simulation/conversions.h"
#include "engine/physics/simulation/simulated_body.h"

namespace plumopal {

SimulatedCollider::SimulatedCollider(int number, const Collider& collider, btCollisionWorld& world)
    : _number(number), _collider(collider), _world(world) {
  _object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  _object.setUserPointer(this);
}

void SimulatedCollider::Read(SimulatedBody* body) {
  const Shape shape = _collider.WorldShape();
  const bool isReformed = !_form || shape.IsEmpty() || body != _body || !HaveSameForm(shape, _shape);
  if (isReformed) {
    // It leaves the world before its shape changes, since the world keeps pairs and bounds made
    // for the old one. `SetObstacle` below puts it back if need be.
    SetObstacle(false);
    _shape = shape;
    _form = shape.IsEmpty() ? nullptr : MakeBulletShape(shape, body != nullptr);
    _object.setCollisionShape(_form.get());
  }
  _body = body;
  if (!_form) return;

  const btTransform pose = ToBullet(shape.position, shape.rotation);
  const bool isOnDynamicBody = body && body->IsDynamic();
  // An obstacle that is awake wakes the sleepers around it.
  _object.forceActivationState(isReformed || !IsNear(pose, _object.getWorldTransform()) ? ACTIVE_TAG : ISLAND_SLEEPING);
  _object.setUserIndex(body ? body->Number() : -1);
  // Comes after the comparison above, which needs the old pose, and before `SetObstacle`, where
  // the world takes its bounds from the new one.
  Place(pose);
  SetObstacle(!isOnDynamicBody && !IsTrigger());
  if (isOnDynamicBody) {
    _offset = body->ShownPose().inverseTimes(pose);
    body->Include(*this);
  }
}

void SimulatedCollider::FollowBody() {
  if (_form && _body && _body->IsDynamic()) Place(_body->Pose() * _offset);
}

// Needs a form. Bounds of 1 by 0.2 by 3 give 0.1.
float SimulatedCollider::Thickness() const {
  btVector3 min;
  btVector3 max;
  _form->getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  return size[size.minAxis()] / 2;
}

void SimulatedCollider::SetObstacle(bool isObstacle) {
  // Bullet gives an object a broadphase handle only while it is in the world, so a repeated call
  // does nothing.
  if (isObstacle == (_object.getBroadphaseHandle() != nullptr)) return;
  if (isObstacle) {
    // With these filters obstacles meet dynamic bodies but not each other.
    _world.addCollisionObject(&_object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  } else {
    _world.removeCollisionObject(&_object);
  }
}

void SimulatedCollider::Place(const btTransform& pose) {
  _object.setWorldTransform(pose);
  _form->getAabb(pose, _min, _max);
}

}  // namespace plumopal
