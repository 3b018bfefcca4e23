#pragma once

#include <memory>
#include <optional>

#include "engine/physics/ray_cast.h"

namespace plumopal {

struct Mesh;

/// A collider's form in world space at one moment.
struct Shape {
  /// A sphere is a capsule with no straight part.
  enum class Kind { Box, Capsule, Mesh };

  Kind kind = Kind::Box;
  Vec3 position;
  Quat rotation;
  /// Half the size of a box, or of a capsule's axis (0, y, 0).
  Vec3 extents;
  float radius = 0;
  std::shared_ptr<const Mesh> mesh;
  Vec3 meshScale{1};
  Bounds meshBounds;

  /// Scaled to nothing, or a mesh collider without a mesh.
  bool IsEmpty() const;
  Bounds WorldBounds() const;
  Vec3 ClosestPoint(const Vec3& point) const;
  /// Leaves the hit's collider unset.
  std::optional<RayHit> Intersect(const Ray& ray) const;
};

}  // namespace plumopal
