#pragma once

#include <memory>

class btCollisionShape;

namespace plumopal {

struct Shape;

/// The shape's form, without its position and rotation. `mustBeConvex` turns a mesh into its hull.
std::shared_ptr<btCollisionShape> MakeBulletShape(const Shape& shape, bool mustBeConvex);
/// Whether one Bullet shape serves both.
bool HaveSameForm(const Shape& a, const Shape& b);

}  // namespace plumopal
