#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// Bullet's formulas hold in a left-handed space as they are, so nothing is mirrored.
namespace plumopal {

inline btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Whether the two differ by no more than the rounding that a trip through the scene tree brings.
inline bool IsNear(const btVector3& a, const btVector3& b) { return a.distance2(b) < 1e-8f; }
inline bool IsNear(const btMatrix3x3& a, const btMatrix3x3& b) {
  return IsNear(a[0], b[0]) && IsNear(a[1], b[1]) && IsNear(a[2], b[2]);
}
inline bool IsNear(const btTransform& a, const btTransform& b) {
  return IsNear(a.getOrigin(), b.getOrigin()) && IsNear(a.getBasis(), b.getBasis());
}

}  // namespace plumopal
