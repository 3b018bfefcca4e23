#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace plumopal {

class SimulatedBody;

/// A running collider's stand-in. A solid one is either a part of its dynamic body's shape or, in the world by
/// itself, an obstacle; a trigger is only ever tested for overlaps.
class SimulatedCollider {
 public:
  SimulatedCollider(int number, const Collider& collider, btCollisionWorld& world);
  SimulatedCollider(const SimulatedCollider&) = delete;
  SimulatedCollider& operator=(const SimulatedCollider&) = delete;
  ~SimulatedCollider() { SetObstacle(false); }

  /// Takes over the collider's present state. `body` is null for scenery.
  void Read(SimulatedBody* body);
  /// Goes where its dynamic body has gone.
  void FollowBody();

  int Number() const { return _number; }
  bool IsTrigger() const { return _collider.IsTrigger(); }
  const PhysicsMaterial& Material() const { return _collider.Material(); }
  const SimulatedBody* Body() const { return _body; }
  /// Null while the collider is empty.
  const std::shared_ptr<btCollisionShape>& Form() const { return _form; }
  /// Its pose relative to its dynamic body's object.
  const btTransform& Offset() const { return _offset; }
  /// Half of its least width.
  float Thickness() const;

  btCollisionObject& BulletObject() { return _object; }
  bool BoundsOverlap(const SimulatedCollider& other) const {
    return TestAabbAgainstAabb2(_min, _max, other._min, other._max);
  }

 private:
  void SetObstacle(bool isObstacle);
  void Place(const btTransform& pose);

  int _number;
  const Collider& _collider;
  btCollisionWorld& _world;
  const SimulatedBody* _body = nullptr;
  Shape _shape;
  std::shared_ptr<btCollisionShape> _form;
  btCollisionObject _object;
  btTransform _offset = btTransform::getIdentity();
  btVector3 _min{0, 0, 0};
  btVector3 _max{0, 0, 0};
};

}  // namespace plumopal
