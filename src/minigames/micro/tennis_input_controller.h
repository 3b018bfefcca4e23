#pragma once

#include "minigames/micro/swipe_input.h"

namespace plumopal {

/// Moves the pet's racket with a swipe.
class TennisInputController final : public SwipeInput {
 public:
  using SwipeInput::SwipeInput;

  /// 0 at the left end of the racket's way and 1 at the right.
  float TargetPlayerRacketPos() const { return Value(); }
  void SetTargetPlayerRacketPos(float position) { SetValue(position); }
};

}  // namespace plumopal
