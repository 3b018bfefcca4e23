#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace plumopal {

/// Turns sideways swipes of one finger into a value from 0 to 1, which starts in the middle each time it is enabled.
/// The value follows the finger only once it is more than a few pixels from where it went down, so that a tap moves
/// nothing; a swipe across the whole screen covers a little more than the whole range, and more on a wide screen.
/// A finger on the interface moves nothing; one that comes off it moves the value from there on.
class SwipeInput : public Component {
 public:
  enum class InputState { START, MOVE, END, NONE };

  struct Setup {
    float moveCoefficientCorrection = 1.1f;
    float tapLagDistance = 5;  ///< Pixels.
  };

  explicit SwipeInput(const Setup& setup)
      : _moveCoefficientCorrection(setup.moveCoefficientCorrection), _tapLagDistance(setup.tapLagDistance) {}

 protected:
  float Value() const { return _value; }
  /// Clamps to 0..1.
  void SetValue(float value) { _value = Clamp01(value); }

  void OnEnable() override { SetValue(0.5f); }
  void OnFrame() override;

 private:
  /// `moves` is false while the finger is on the interface.
  void HandleInput(InputState state, Vec2 point, bool moves);

  float _moveCoefficientCorrection;
  float _tapLagDistance;

  float _value = 0.5f;
  Vec2 _tapPressPoint;
  Vec2 _lastTapCursorPos;
  float _moveCoefficient = 1.5f;  ///< Recomputed every frame for the screen's shape.
};

}  // namespace plumopal
