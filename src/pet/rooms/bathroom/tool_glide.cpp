#include "pet/rooms/bathroom/tool_glide.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

// The rates at which the gap closes, a second.
constexpr float kHeldRate = 30;
constexpr float kReturnRate = 11;

/// Degrees for each metre that it trails sideways.
constexpr float kLean = 200;
constexpr float kMaxLean = 12;

}  // namespace

void ToolGlide::OnStart() {
  _position = Owner().Position();
  _rotation = Owner().Rotation();
}

void ToolGlide::OnFrame() {
  const Object& body = *Owner().Parent();
  const Vec3 goal = body.Position();
  const float lean = std::clamp((_position.x - goal.x) * kLean, -kMaxLean, kMaxLean);
  const float share = 1 - std::exp(-(_isHeld ? kHeldRate : kReturnRate) * Time::Delta());
  _position = Lerp(_position, goal, share);
  _rotation = Slerp(_rotation, AngleAxis(lean, kForward) * (_isHeld ? _heldRotation : body.Rotation()), share);
  Owner().SetRotation(_rotation);
  Owner().SetPosition(_position);
  Owner().SetLocalScale(Lerp(Owner().LocalScale(), Vec3(_isHeld ? _heldScale : 1), share));
}

}  // namespace plumopal
