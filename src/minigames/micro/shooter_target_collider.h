#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

/// One zone of the shooter: a trigger collider on the same object that tells of whatever enters it.
class ShooterTargetCollider final : public Component {
 public:
  /// Each time something enters.
  Event<> OnContact;

 private:
  void OnCreate() override;
};

}  // namespace plumopal
