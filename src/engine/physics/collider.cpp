/*
 * Answers each spatial question from a shape that the derived class works out anew, so no answer
 * goes stale when the object moves. Enabling and disabling keep the collider in the registry that
 * rays and contacts look it up in.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/running.h"
#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace plumopal {

// A body that is switched off is passed over, and the search goes on to the ancestors.
RigidBody* Collider::Body() const {
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    if (auto* body = object->Get<RigidBody>(); body && body->IsRunning()) return body;
  }
  return nullptr;
}

Bounds Collider::WorldBounds() const { return WorldShape().WorldBounds(); }

Vec3 Collider::ClosestPoint(const Vec3& worldPoint) const { return WorldShape().ClosestPoint(worldPoint); }

std::optional<RayHit> Collider::RayCast(const Ray& ray, float maxDistance) {
  if (!IsRunning()) return std::nullopt;
  std::optional<RayHit> hit = WorldShape().Intersect(ray);
  // A hit at exactly `maxDistance` still counts.
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  hit->collider = this;
  return hit;
}

void Collider::OnEnable() { Running<Collider>::Add(*this); }

void Collider::OnDisable() { Running<Collider>::Remove(*this); }

}  // namespace plumopal
