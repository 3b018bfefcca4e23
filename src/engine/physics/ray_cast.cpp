/*
 * Casts a ray by asking each running collider in turn, then sorting what was hit. The single-hit
 * version takes the front of that list, so both agree on which hit is nearest.
 */
#include "engine/physics/ray_cast.h"

#include "engine/physics/collider.h"
#include "engine/physics/running.h"
#include "engine/scene/object.h"

namespace plumopal {

std::optional<RayHit> RayCast(const Ray& ray, const RayFilter& filter) {
  const std::vector<RayHit> hits = RayCastAll(ray, filter);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> RayCastAll(const Ray& ray, const RayFilter& filter) {
  std::vector<RayHit> hits;
  for (const auto& [number, collider] : Running<Collider>::All()) {
    if (!filter.layers.Overlaps(collider->Owner().Layer())) continue;
    if (const auto hit = collider->RayCast(ray, filter.maxDistance)) hits.push_back(*hit);
  }
  // Stable, so hits at equal distances stay in the order in which their colliders were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace plumopal
