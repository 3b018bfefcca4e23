#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/pose_link.h"

namespace plumopal {

class RigidBody;
class SimulatedCollider;

/// A running body's stand-in. A step calls `Read`, `Include` for each collider, `BeginStep`, and after each of
/// Bullet's advances `TakeResult`. A kinematic body has no shape of its own and is only there for joints to hold.
class SimulatedBody {
 public:
  SimulatedBody(int number, RigidBody& body, btDiscreteDynamicsWorld& world);
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;
  ~SimulatedBody() { _world.removeRigidBody(&_bullet); }

  void Read();
  void Include(const SimulatedCollider& collider);
  void BeginStep();
  void TakeResult();

  /// Takes over what the game has done to the object.
  void Absorb();
  /// After an `Absorb`, and after the bodies above it have been shown.
  void Show(float fraction);

  int Number() const { return _number; }
  bool IsDynamic() const;
  /// Whether the game moved it before this step.
  bool WasMoved() const { return _wasMoved; }
  int Depth() const { return _link.Depth(); }
  const btTransform& Pose() const { return _link.Simulated(); }
  const btTransform& ShownPose() const { return _link.Shown(); }
  /// The centre of mass relative to the object. Bullet's body has its origin there.
  const btTransform& MassFrame() const { return _massFrame; }
  /// How many times its own thickness it will travel in this step.
  float RelativeTravel() const;

  btRigidBody& BulletBody() { return _bullet; }
  const SimulatedCollider& PartAt(int index) const { return *_parts[index].collider; }

 private:
  struct Part {
    const SimulatedCollider* collider;
    std::shared_ptr<btCollisionShape> form;
    btTransform offset;

    bool operator==(const Part& other) const;
  };

  void Rebuild();
  void WriteMotion();

  int _number;
  RigidBody& _body;
  btDiscreteDynamicsWorld& _world;
  PoseLink _link;
  bool _wasMoved = false;
  bool _isBuiltDynamic = false;
  float _thickness = 0;
  std::vector<Part> _parts;
  std::vector<Part> _nextParts;
  btTransform _massFrame = btTransform::getIdentity();
  std::unique_ptr<btCollisionShape> _form;
  btRigidBody _bullet{0, nullptr, nullptr};
};

}  // namespace plumopal
