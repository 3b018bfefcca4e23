#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

/// The out zone behind both baselines: tells of whatever enters any trigger collider at or below its object.
class TennisFailCollider final : public Component {
 public:
  Event<> OnCollision;

 private:
  void OnCreate() override;
};

}  // namespace plumopal
