#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace plumopal {

/// On what is seen of a tool. Its parent jumps to the pointer and back; this flies after it and leans into the stroke.
class ToolGlide final : public Component {
 public:
  struct Setup {
    /// In the world, while it is held.
    Quat heldRotation;
    /// The point of the tool that goes under the pointer, in its own space.
    Vec3 tip;
  };

  explicit ToolGlide(const Setup& setup) : _heldRotation(setup.heldRotation), _tip(setup.tip) {}

  void SetHeld(bool isHeld) { _isHeld = isHeld; }

 private:
  void OnStart() override;
  void OnFrame() override;

  Quat _heldRotation;
  Vec3 _tip;
  bool _isHeld = false;
  /// Of the tip, in the world.
  Vec3 _position;
  Quat _rotation;
};

}  // namespace plumopal
