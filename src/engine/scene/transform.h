#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace plumopal {

/// A position, rotation and scale relative to a parent. Without "Local", a value is in world space.
class Transform {
 public:
  const Vec3& LocalPosition() const { return _position; }
  const Quat& LocalRotation() const { return _rotation; }
  const Vec3& LocalScale() const { return _scale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  /// The product of the local scales, which is exact unless a turned child sits in an unevenly scaled parent.
  Vec3 Scale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  /// Takes the other's world position and rotation.
  void MoveTo(const Transform& other);
  /// Takes the world position and rotation that lie `weight` of the way from the one's to the other's. The weight is
  /// clamped to 0..1.
  void MoveBetween(const Transform& from, const Transform& to, float weight);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  /// Zero while the transform is scaled to nothing.
  Vec3 ToLocal(const Vec3& worldPoint) const;

 protected:
  /// Keeps the local values.
  void SetParentTransform(const Transform* parent);

 private:
  const Transform* _parent = nullptr;
  Vec3 _position;
  Quat _rotation;
  Vec3 _scale{1};

  // The world matrix is worked out when asked for; versions tell a child that its parent has moved.
  mutable Mat4 _world;
  mutable std::uint32_t _version = 0;
  mutable std::uint32_t _parentVersion = 0;
  mutable bool _isStale = true;
};

}  // namespace plumopal
