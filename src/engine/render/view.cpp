/*
 * Tests a box against the six planes of clip space, which come straight from the rows of the view
 * projection matrix.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_access.hpp>

namespace plumopal {

bool View::Sees(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 halfSize = bounds.Size() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec4 plane = glm::row(viewProjection, 3) + glm::row(viewProjection, axis) * side;
      // This sum is the plane's value at the corner furthest inside, so below zero the whole box
      // is out. A box beyond an edge of the view can still pass, which costs only a needless draw.
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), halfSize) < 0) return false;
    }
  }
  return true;
}

}  // namespace plumopal
