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
    /// Less than 1, so that it does not hide its own work.
    float heldScale = 1;
  };

  explicit ToolGlide(const Setup& setup) : _heldRotation(setup.heldRotation), _heldScale(setup.heldScale) {}

  void SetHeld(bool isHeld) { _isHeld = isHeld; }

 private:
  void OnStart() override;
  void OnFrame() override;

  Quat _heldRotation;
  float _heldScale;
  bool _isHeld = false;
  /// In the world.
  Vec3 _position;
  Quat _rotation;
};

}  // namespace plumopal
