#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

// Rays see every running collider, triggers too, where its object is right now. A ray that starts inside a box,
// sphere or capsule does not hit it; a mesh is hit from either side.
namespace plumopal {

class Collider;

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

struct RayHit {
  Collider* collider = nullptr;  ///< Valid until the end of the frame.
  float distance = 0;
  Vec3 point;
  Vec2 uv;   ///< The mesh's first texture coordinates at the point; zero when there are none.
  Vec2 uv2;  ///< The same for its second set.
};

struct RayFilter {
  LayerMask layers = LayerMask::All();
  float maxDistance = kAnyDistance;
};

/// The nearest hit.
std::optional<RayHit> RayCast(const Ray& ray, const RayFilter& filter = {});
/// One hit for each collider on the way, the nearest first.
std::vector<RayHit> RayCastAll(const Ray& ray, const RayFilter& filter = {});

}  // namespace plumopal
