#pragma once

#include "engine/base/geometry.h"

namespace plumopal {

/// What one camera sees at one moment. The default looks at clip space itself.
struct View {
  /// Whether any of the box may be in sight.
  bool Sees(const Bounds& bounds) const;
  float DepthOf(const Vec3& point) const { return glm::dot(point - eye, rotation * kForward); }

  Mat4 viewProjection;
  Vec3 eye;
  Quat rotation;
  Vec2 pixelSize;
  /// The scene's tint does not reach into textures, which are pictures of something else.
  bool isTinted = true;
};

}  // namespace plumopal
