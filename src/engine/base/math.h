#pragma once

#include <algorithm>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Vectors start as zero, rotations and matrices as the identity.
namespace plumopal {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The weight is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float weight) {
  return from + (to - from) * Clamp01(weight);
}

/// Turns the short way round at an even pace. The weight is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float weight);

/// The vector at length 1, or zero when it has no direction.
Vec3 Normalized(const Vec3& vector);

/// Euler angles are degrees, applied z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation whose z axis is `forward` and whose y axis is as near to `up` as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace plumopal
