/*
 * Finds where a ray first meets a shape. `Intersect` rejects empty shapes, turns the ray into the
 * shape's own frame and lets `HitInOwnSpace` choose the test for its kind. The tests return a
 * distance along the ray, with infinity for a miss, so that the nearest of several is a plain
 * minimum. The hit point is then taken from the world ray, which the same distance fits.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/shape.h"
#include "engine/render/mesh.h"

// Rays are met here, in the shape's own space, rather than in the simulation: that keeps them exact, true to where
// the object is now, and free of any tree that a mesh replaced every frame would have to rebuild.
namespace plumopal {
namespace {

constexpr float kMiss = kAnyDistance;
// Lets no ray slip through the edge that two triangles share.
constexpr float kEdgeOverlap = 1e-5f;

// The stretch of a ray, in distances, that lies within something. It starts as the whole line, and
// `enter` beyond `leave` means that nothing is left.
struct Span {
  float enter = -kMiss;
  float leave = kMiss;

  bool IsAhead() const { return enter <= leave && leave >= 0; }
};

// Cuts the line by the box's two planes on each axis in turn. From x = -3 towards +x, a box from
// -1 to 1 gives the span 2 to 4.
Span SpanInBox(const Ray& ray, const Bounds& box) {
  Span span;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis];
    const float toMax = box.max[axis] - ray.origin[axis];
    if (ray.direction[axis] == 0) {
      // Parallel to these planes and outside them: the reversed span fails `IsAhead`. Handling
      // zero here also avoids dividing by it below.
      if (toMin > 0 || toMax < 0) return {kMiss, -kMiss};
      continue;
    }
    // A negative direction meets the max plane first, hence the sorting. The braces matter:
    // `minmax` of a list returns values, while with two arguments it would return references to
    // expired temporaries.
    const auto [near, far] = std::minmax({toMin / ray.direction[axis], toMax / ray.direction[axis]});
    span = {std::max(span.enter, near), std::min(span.leave, far)};
  }
  return span;
}

float DistanceToBox(const Ray& ray, const Vec3& extents) {
  const Span span = SpanInBox(ray, {-extents, extents});
  // A negative `enter` means that the ray starts inside, which counts as a miss.
  return span.IsAhead() && span.enter >= 0 ? span.enter : kMiss;
}

/// To a sphere around the origin. The direction may have any length.
float DistanceToSphere(const Vec3& origin, const Vec3& direction, float radius) {
  const float speedSquared = glm::dot(direction, direction);
  if (speedSquared == 0) return kMiss;
  const float toNearest = -glm::dot(origin, direction) / speedSquared;
  const Vec3 nearest = origin + direction * toNearest;
  const float depthSquared = radius * radius - glm::dot(nearest, nearest);
  if (depthSquared < 0) return kMiss;
  // Steps back from the nearest point to the surface, in units of the direction's length. From z =
  // -3 with direction 2 and radius 1, the nearest point is at 1.5 and the hit at 1.5 - 0.5 = 1.
  const float distance = toNearest - std::sqrt(depthSquared / speedSquared);
  return distance >= 0 ? distance : kMiss;
}

float DistanceToCapsule(const Ray& ray, const Vec3& tip, float radius) {
  // Without this test, a ray starting inside near one end could hit the sphere at the other end
  // from outside.
  if (glm::distance(ray.origin, glm::clamp(ray.origin, -tip, tip)) < radius) return kMiss;
  constexpr Vec3 kFromAbove{1, 0, 1};
  // Without y, the endless cylinder becomes a circle. The shortened direction keeps the same
  // parameter, so the result is a distance along the full ray too. A vertical ray has no direction
  // left, misses here and goes on to the end spheres.
  const float toSide = DistanceToSphere(ray.origin * kFromAbove, ray.direction * kFromAbove, radius);
  if (toSide != kMiss && std::abs(ray.At(toSide).y) <= tip.y) return toSide;
  return std::min(DistanceToSphere(ray.origin - tip, ray.direction, radius),
                  DistanceToSphere(ray.origin + tip, ray.direction, radius));
}

struct TriangleHit {
  float distance = kMiss;
  Vec3 weights;  ///< Of the three corners.
};

// Solves for the point a + u(b - a) + v(c - a) on the ray. Dividing by `facing` cancels its sign,
// so both sides are hit. For corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25, 0.25, -2)
// along +z, u and v are 0.25, the distance is 2 and the weights are 0.5, 0.25, 0.25.
TriangleHit HitTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 across = glm::cross(ray.direction, c - a);
  const float facing = glm::dot(b - a, across);
  // The ray runs parallel to the triangle, or the triangle has no area.
  if (facing == 0) return {};
  const float u = glm::dot(ray.origin - a, across) / facing;
  if (u < -kEdgeOverlap || u > 1 + kEdgeOverlap) return {};
  const Vec3 along = glm::cross(ray.origin - a, b - a);
  const float v = glm::dot(ray.direction, along) / facing;
  const float distance = glm::dot(c - a, along) / facing;
  if (v < -kEdgeOverlap || u + v > 1 + kEdgeOverlap || distance < 0) return {};
  return {distance, {1 - u - v, u, v}};
}

RayHit HitMesh(const Ray& ray, const Mesh& mesh) {
  TriangleHit nearest;
  std::size_t first = 0;
  const auto& index = mesh.indices;
  for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
    const TriangleHit hit =
        HitTriangle(ray, mesh.positions[index[i]], mesh.positions[index[i + 1]], mesh.positions[index[i + 2]]);
    if (hit.distance < nearest.distance) {
      nearest = hit;
      first = i;
    }
  }
  const auto blend = [&](const std::vector<Vec2>& uvs) {
    // After a miss `first` is still 0, which an empty index list does not have.
    if (uvs.empty() || nearest.distance == kMiss) return Vec2();
    const Vec3& weights = nearest.weights;
    return uvs[index[first]] * weights.x + uvs[index[first + 1]] * weights.y + uvs[index[first + 2]] * weights.z;
  };
  return {.distance = nearest.distance, .uv = blend(mesh.uvs), .uv2 = blend(mesh.uvs2)};
}

RayHit HitInOwnSpace(const Ray& ray, const Shape& shape) {
  if (shape.kind == Shape::Kind::Box) return {.distance = DistanceToBox(ray, shape.extents)};
  if (shape.kind == Shape::Kind::Capsule) return {.distance = DistanceToCapsule(ray, shape.extents, shape.radius)};
  // The direction is scaled too, so distances along it are still the world's.
  const Ray unscaled{ray.origin / shape.meshScale, ray.direction / shape.meshScale};
  // The bounds spare most misses the walk over all triangles. Starting inside them is fine here,
  // unlike for a box, since the triangles may still lie ahead.
  return SpanInBox(unscaled, shape.meshBounds).IsAhead() ? HitMesh(unscaled, *shape.mesh) : RayHit{.distance = kMiss};
}

}  // namespace

std::optional<RayHit> Shape::Intersect(const Ray& ray) const {
  // Also keeps a null mesh and a zero mesh scale from the code below, which dereferences the one
  // and divides by the other.
  if (IsEmpty()) return std::nullopt;
  const Quat toLocal = glm::conjugate(rotation);
  RayHit hit = HitInOwnSpace({toLocal * (ray.origin - position), toLocal * ray.direction}, *this);
  if (!std::isfinite(hit.distance)) return std::nullopt;
  hit.point = ray.At(hit.distance);
  return hit;
}

}  // namespace plumopal
