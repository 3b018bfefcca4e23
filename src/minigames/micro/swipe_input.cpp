#include "minigames/micro/swipe_input.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/system/application.h"
#include "core/ui/input_controller.h"

namespace plumopal {
namespace {

using InputState = SwipeInput::InputState;

/// What the finger did this frame. A finger that rests where it was is `NONE`.
InputState ReadTouch(Vec2 lastPosition) {
  if (Input::PointerPressed()) return InputState::START;
  if (Input::PointerReleased()) return InputState::END;
  return Input::PointerPosition() != lastPosition ? InputState::MOVE : InputState::NONE;
}

}  // namespace

void SwipeInput::OnFrame() {
  const Vec2 screen = Application::ScreenSize();
  _moveCoefficient = _moveCoefficientCorrection * (1 - screen.y / screen.x + 1);
  if (!Input::PointerHeld() && !Input::PointerReleased()) return;
  // The finger is followed over the interface too, so that one that comes off it moves the value from there.
  HandleInput(ReadTouch(_lastTapCursorPos), Input::PointerPosition(), !Ui::IsClicked());
}

void SwipeInput::HandleInput(InputState state, Vec2 point, bool moves) {
  const float width = Application::ScreenSize().x;
  if (state == InputState::START) _tapPressPoint = point;
  if (moves && state == InputState::MOVE && std::abs(point.x - _tapPressPoint.x) > _tapLagDistance) {
    SetValue(_value + _moveCoefficient * (point.x / width - _lastTapCursorPos.x / width));
  }
  _lastTapCursorPos = point;
}

}  // namespace plumopal
