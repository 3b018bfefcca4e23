#pragma once

#include <optional>

#include "engine/physics/contact_events.h"
#include "engine/physics/ray_cast.h"
#include "engine/scene/component.h"

namespace plumopal {

class RigidBody;
struct Shape;

/// What a collider is made of. Where two meet, the greater bounciness and the lesser friction hold.
struct PhysicsMaterial {
  float bounciness = 0;  ///< 0..1, the share of its speed that a bounce keeps.
  float friction = 0.6f;
};

/// A shape for rays and contacts that follows its object's position, rotation and scale while it is running.
class Collider : public Component, public ContactEvents {
 public:
  /// A trigger reports overlaps and stops nothing.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
  const PhysicsMaterial& Material() const { return _material; }
  void SetMaterial(const PhysicsMaterial& material) { _material = material; }

  /// The running body that it is a part of: the nearest on its object or above it. Null for scenery.
  RigidBody* Body() const;

  Bounds WorldBounds() const;
  /// The point itself when it lies inside. A mesh answers for its bounds.
  Vec3 ClosestPoint(const Vec3& worldPoint) const;
  /// Against this collider alone; nothing while it is not running.
  std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = kAnyDistance);

  /// Where and how large it is right now.
  virtual Shape WorldShape() const = 0;

 protected:
  explicit Collider(bool isTrigger) : _isTrigger(isTrigger) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isTrigger;
  PhysicsMaterial _material;
};

}  // namespace plumopal
