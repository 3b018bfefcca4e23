/*
 * Turns each collider's local measures and its object's current transform into a world-space
 * `Shape`. `Placed` supplies kind, position and rotation, and each `WorldShape` adds the scaled
 * sizes.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/shape.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace plumopal {
namespace {

Shape Placed(Shape::Kind kind, const Object& object, const Vec3& center) {
  return {.kind = kind, .position = object.ToWorld(center), .rotation = object.Rotation()};
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
  if (points.empty()) return {};
  Bounds bounds{points.front(), points.front()};
  for (const Vec3& point : points) bounds = bounds.Including(point);
  return bounds;
}

}  // namespace

Shape BoxCollider::WorldShape() const {
  Shape shape = Placed(Shape::Kind::Box, Owner(), _center);
  // A mirrored object has a negative scale, and `abs` keeps the half sizes positive: size 2 at
  // scale -3 gives 3.
  shape.extents = glm::abs(_size * Owner().Scale()) * 0.5f;
  return shape;
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Owner().Scale());
  Shape shape = Placed(Shape::Kind::Capsule, Owner(), _center);
  shape.radius = _radius * std::max({scale.x, scale.y, scale.z});
  return shape;
}

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Owner().Scale());
  Shape shape = Placed(Shape::Kind::Capsule, Owner(), _center);
  shape.radius = _radius * std::max(scale.x, scale.z);
  // Takes the round cap off half the height: height 2 and radius 0.5 at scale 1 leave 0.5. The
  // clamp turns a capsule shorter than its caps into a sphere.
  shape.extents.y = std::max(_height * scale.y / 2 - shape.radius, 0.0f);
  return shape;
}

MeshCollider::MeshCollider(Setup setup) : Collider(setup.isTrigger) { SetMesh(std::move(setup.mesh)); }

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  _mesh = std::move(mesh);
  // Measured once per mesh, before scaling, so that `WorldShape` need not walk the positions on
  // each call.
  _meshBounds = _mesh ? BoundsOf(_mesh->positions) : Bounds{};
}

Shape MeshCollider::WorldShape() const {
  Shape shape = Placed(Shape::Kind::Mesh, Owner(), {});
  shape.mesh = _mesh;
  shape.meshScale = Owner().Scale();
  shape.meshBounds = _meshBounds;
  return shape;
}

}  // namespace plumopal
