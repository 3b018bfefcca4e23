/*
 * Builds the Bullet counterpart of a `Shape`, with the scale worked into its measures and position
 * and rotation left out. Boxes and capsules map to Bullet's own shapes; a mesh becomes a convex
 * hull where one is demanded, and otherwise a list of triangles. `HaveSameForm` tells whether two
 * shapes agree in those measures, whatever their pose.
 */
#include "engine/physics/simulation/bullet_shape.h"

#include <array>

#include <btBulletCollisionCommon.h>

#include "engine/physics/shape.h"
#include "engine/physics/simulation/conversions.h"
#include "engine/render/mesh.h"

namespace plumopal {
namespace {

// Bullet rounds corners by a margin whose default is made for crates, not for toys.
constexpr float kMargin = 0.002f;

/// Triangles that are searched one by one. Bullet's own mesh shape first builds a tree, which takes far longer than
/// the few searches that a mesh replaced every frame lives to see.
class TriangleList final : public btConcaveShape {
 public:
  // Shares ownership of the mesh, whose positions and indices are read during each search, and
  // takes the scaled bounds once.
  explicit TriangleList(const Shape& shape)
      : _mesh(shape.mesh),
        _scale(ToBullet(shape.meshScale)),
        _bounds(shape.meshBounds.Transformed(ComposeMatrix({}, {}, shape.meshScale))) {
    // Bullet would take its "custom" concave type for a distance field.
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
  }

  // The box comes in the shape's local space, where the scale already applies, so corners are
  // scaled before they are compared with it. Only triangles whose own bounds overlap the box go on
  // to the costlier callback.
  void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
    const auto corner = [this](std::size_t i) { return ToBullet(_mesh->positions[_mesh->indices[i]]) * _scale; };
    for (std::size_t i = 0; i + 2 < _mesh->indices.size(); i += 3) {
      std::array triangle{corner(i), corner(i + 1), corner(i + 2)};
      if (TestTriangleAgainstAabb2(triangle.data(), min, max)) {
        callback->processTriangle(triangle.data(), 0, static_cast<int>(i / 3));
      }
    }
  }

  void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
    btTransformAabb(ToBullet(_bounds.min), ToBullet(_bounds.max), kMargin, pose, min, max);
  }
  void setLocalScaling(const btVector3& scale) override { _scale = scale; }
  const btVector3& getLocalScaling() const override { return _scale; }
  // Bullet's concave shapes are meant for objects that forces do not move, so there is no inertia
  // to work out.
  void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "TriangleList"; }

 private:
  std::shared_ptr<const Mesh> _mesh;
  btVector3 _scale;
  Bounds _bounds;
};

std::unique_ptr<btCollisionShape> MakeHull(const Shape& shape) {
  auto hull = std::make_unique<btConvexHullShape>();
  // `false` puts off the bounds, which would otherwise be recomputed for each point. They are
  // taken once at the end, after the margin is set, because they include it.
  for (const Vec3& position : shape.mesh->positions) hull->addPoint(ToBullet(position * shape.meshScale), false);
  hull->setMargin(kMargin);
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> MakeBox(const Shape& shape) {
  // Bullet takes the margin off the half sizes to get the box's core. A flat box with a half size
  // of 0 is raised to 0.002, so that its core does not turn negative.
  auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extents, kMargin)));
  box->setMargin(kMargin);
  return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Shape& shape) {
  if (shape.extents.y == 0) return std::make_unique<btSphereShape>(shape.radius);
  // Bullet counts only the straight part as height: a capsule 2 tall with radius 0.5 has a half
  // axis of 0.5 and passes 1.
  return std::make_unique<btCapsuleShape>(shape.radius, shape.extents.y * 2);
}

}  // namespace

std::shared_ptr<btCollisionShape> MakeBulletShape(const Shape& shape, bool mustBeConvex) {
  if (shape.kind == Shape::Kind::Box) return MakeBox(shape);
  if (shape.kind == Shape::Kind::Capsule) return MakeCapsule(shape);
  if (mustBeConvex) return MakeHull(shape);
  return std::make_unique<TriangleList>(shape);
}

// Meshes are compared by pointer, not by content, and their bounds exactly. The measures that
// depend on the object's scale get a tolerance, as rounding may shift them a little.
bool HaveSameForm(const Shape& a, const Shape& b) {
  const auto isNear = [](const Vec3& x, const Vec3& y) { return IsNear(ToBullet(x), ToBullet(y)); };
  return a.mesh == b.mesh && isNear(a.extents, b.extents) && isNear(Vec3(a.radius), Vec3(b.radius)) &&
         isNear(a.meshScale, b.meshScale) && a.meshBounds.min == b.meshBounds.min &&
         a.meshBounds.max == b.meshBounds.max;
}

}  // namespace plumopal
