/*
 * Builds rotations and matrices on top of glm and takes rotations apart into Euler angles.
 * FromEuler and ToEuler share one order of turns and must change together. Normalized answers zero
 * for a vector too short to have a direction, and LookRotation relies on that to notice input it
 * cannot use.
 */
#include "engine/base/math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace plumopal {
namespace {

constexpr float kShortestDirection = 1e-5f;

float WrapDegrees(float radians) {
  // Rounding must not turn an angle of zero into one just under 360.
  constexpr float kRoundingError = 1e-3f;
  const float degrees = Degrees(radians);
  // atan2 yields -180..180, so -90 becomes 270, while -0.0005 counts as rounding and becomes 0.
  return degrees < -kRoundingError ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float weight) {
  return glm::normalize(glm::slerp(from, to, Clamp01(weight)));
}

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vec3();
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3& right = axes[0];
  const Vec3& up = axes[1];
  const Vec3& forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so the pitch lies in -90..90 before it is wrapped.
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; call it yaw.
  if (level < kShortestDirection) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` was zero or ran along `z`, so another axis stands in, chosen not to be parallel to `z`.
  // Looking straight up uses kForward, which makes x (-1, 0, 0) and y (0, 0, 1).
  if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.y) < 0.5f ? kUp : kForward, z));
  // `z` and `x` are perpendicular and of length 1, so their cross product needs no normalizing.
  // Swapping them would mirror the axes, and a mirrored matrix is no rotation.
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace plumopal
