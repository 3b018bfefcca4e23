#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"

namespace plumopal {

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 min;
  Vec3 max;

  static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
  Bounds Including(const Vec3& point) const { return {glm::min(min, point), glm::max(max, point)}; }
  std::array<Vec3, 8> Corners() const;
  /// The smallest box around this one once the matrix has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 point;
  Vec3 normal = kUp;

  /// Where the ray meets the plane; nothing when it runs beside or away from it.
  std::optional<Vec3> Intersect(const Ray& ray) const;
};

}  // namespace plumopal
