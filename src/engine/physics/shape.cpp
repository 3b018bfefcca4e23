/*
 * Measures a shape as a core box grown by a radius: a box has radius 0, a capsule a core with only
 * a y extent. Meshes are answered for through their bounds.
 */
#include "engine/physics/shape.h"

#include <glm/gtc/quaternion.hpp>

namespace plumopal {

bool Shape::IsEmpty() const {
  // One flat axis is enough, as rays are divided by this scale.
  if (kind == Kind::Mesh) return !mesh || meshScale.x * meshScale.y * meshScale.z == 0;
  return extents == Vec3(0) && radius == 0;
}

Bounds Shape::WorldBounds() const {
  if (kind == Kind::Mesh) return meshBounds.Transformed(ComposeMatrix(position, rotation, meshScale));
  const Bounds core = Bounds{-extents, extents}.Transformed(ComposeMatrix(position, rotation, Vec3(1)));
  // The radius is added after turning, because a sphere is equally wide in every direction.
  return {core.min - radius, core.max + radius};
}

Vec3 Shape::ClosestPoint(const Vec3& point) const {
  if (kind == Kind::Mesh) return WorldBounds().ClosestPoint(point);
  const Vec3 local = glm::conjugate(rotation) * (point - position);
  const Vec3 onCore = glm::clamp(local, -extents, extents);
  // Also keeps a point on the core from reaching `Normalized` with a zero vector.
  if (glm::distance(local, onCore) <= radius) return point;
  return position + rotation * (onCore + Normalized(local - onCore) * radius);
}

}  // namespace plumopal
