#pragma once

#include <memory>

#include "engine/physics/collider.h"

// The four shapes. Their measures are in their object's local space.
namespace plumopal {

struct Mesh;

class BoxCollider final : public Collider {
 public:
  struct Setup {
    Vec3 center;
    Vec3 size{1};
    bool isTrigger = false;
  };

  BoxCollider() : BoxCollider(Setup{}) {}
  explicit BoxCollider(const Setup& setup) : Collider(setup.isTrigger), _center(setup.center), _size(setup.size) {}

  const Vec3& Center() const { return _center; }
  void SetCenter(const Vec3& center) { _center = center; }
  const Vec3& Size() const { return _size; }
  void SetSize(const Vec3& size) { _size = size; }

  Shape WorldShape() const override;

 private:
  Vec3 _center;
  Vec3 _size;
};

/// Stays round: it grows with the largest of its object's three scales.
class SphereCollider final : public Collider {
 public:
  struct Setup {
    Vec3 center;
    float radius = 0.5f;
    bool isTrigger = false;
  };

  SphereCollider() : SphereCollider(Setup{}) {}
  explicit SphereCollider(const Setup& setup)
      : Collider(setup.isTrigger), _center(setup.center), _radius(setup.radius) {}

  void SetCenter(const Vec3& center) { _center = center; }
  void SetRadius(float radius) { _radius = radius; }

  Shape WorldShape() const override;

 private:
  Vec3 _center;
  float _radius;
};

/// Stands along its object's y axis; its radius grows with the larger of the other two scales.
class CapsuleCollider final : public Collider {
 public:
  struct Setup {
    Vec3 center;
    float radius = 0.5f;
    float height = 1;  ///< From tip to tip. Up to twice the radius, it is a sphere.
    bool isTrigger = false;
  };

  CapsuleCollider() : CapsuleCollider(Setup{}) {}
  explicit CapsuleCollider(const Setup& setup)
      : Collider(setup.isTrigger), _center(setup.center), _radius(setup.radius), _height(setup.height) {}

  void SetCenter(const Vec3& center) { _center = center; }
  void SetRadius(float radius) { _radius = radius; }
  void SetHeight(float height) { _height = height; }

  Shape WorldShape() const override;

 private:
  Vec3 _center;
  float _radius;
  float _height;
};

/// A mesh's triangles. As part of a body it collides as their convex hull; rays always see the triangles.
class MeshCollider final : public Collider {
 public:
  struct Setup {
    std::shared_ptr<const Mesh> mesh;
    bool isTrigger = false;
  };

  MeshCollider() : MeshCollider(Setup{}) {}
  explicit MeshCollider(Setup setup);

  /// Cheap enough for a freshly baked pose every frame. Null leaves nothing to hit.
  void SetMesh(std::shared_ptr<const Mesh> mesh);

  Shape WorldShape() const override;

 private:
  std::shared_ptr<const Mesh> _mesh;
  Bounds _meshBounds;
};

}  // namespace plumopal
