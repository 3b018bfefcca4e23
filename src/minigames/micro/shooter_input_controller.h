#pragma once

#include "engine/reactive/event.h"
#include "minigames/micro/swipe_input.h"

namespace plumopal {

/// Swings the blaster with a swipe, and fires when the finger is lifted, also on the interface. The lift of the tap
/// that chose the game, which went down before the game was shown, fires nothing.
class ShooterInputController final : public SwipeInput {
 public:
  using SwipeInput::SwipeInput;

  /// 0 at the left end of the swing and 1 at the right.
  float GunXPosition() const { return Value(); }
  void SetGunXPosition(float position) { SetValue(position); }

  Event<> OnFingerUp;

 private:
  void OnEnable() override;
  void OnFrame() override;

  bool _hasSeenPress = false;
};

}  // namespace plumopal
