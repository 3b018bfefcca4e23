/*
 * Finds the corners of boxes, the boxes around moved boxes, and where rays cross planes.
 */
#include "engine/base/geometry.h"

#include <cmath>

namespace plumopal {

std::array<Vec3, 8> Bounds::Corners() const {
  std::array<Vec3, 8> corners;
  for (unsigned i = 0; i < corners.size(); ++i) {
    // The bits of `i` choose a side per axis: 5 is binary 101, so max x, min y, max z.
    corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
  }
  return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Starts as a single point, so that the old box's place does not count.
  Bounds result = Around(TransformPoint(matrix, Center()), {});
  for (const Vec3& corner : Corners()) result = result.Including(TransformPoint(matrix, corner));
  return result;
}

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  // Nearly parallel: the division below would blow up.
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  if (distance < 0) return std::nullopt;
  return ray.At(distance);
}

}  // namespace plumopal
