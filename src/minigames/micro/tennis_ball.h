#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

/// On the ball, beside its collider: tells when the ball meets one of the two rackets, which are known by their names.
class TennisBall final : public Component {
 public:
  static constexpr char kPlayerRacket[] = "PlayerRacket";
  static constexpr char kAIRacket[] = "AIRacket";

  Event<> OnRacketCollision;

 private:
  void OnCreate() override;
};

}  // namespace plumopal
