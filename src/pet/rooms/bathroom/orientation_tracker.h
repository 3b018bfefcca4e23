#pragma once

#include "engine/scene/object.h"

namespace plumopal {

/// Keeps its object facing a target.
class OrientationTracker final : public Component {
 public:
  struct Setup {
    Ref<Object> target;
    /// Euler angles, applied after facing.
    Vec3 rotationOffset;
  };

  explicit OrientationTracker(const Setup& setup) : _target(setup.target), _rotationOffset(setup.rotationOffset) {}

 private:
  void OnFrame() override {
    Owner().SetRotation(LookRotation(_target->Position() - Owner().Position()) * FromEuler(_rotationOffset));
  }

  Ref<Object> _target;
  Vec3 _rotationOffset;
};

}  // namespace plumopal
