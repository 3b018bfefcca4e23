/*
 * Adds firing to the swipe: a release raises `OnFingerUp` only if a press was seen since the
 * component was enabled.
 */
#include "minigames/micro/shooter_input_controller.h"

#include "engine/input/input.h"

namespace plumopal {

void ShooterInputController::OnEnable() {
  SwipeInput::OnEnable();
  _hasSeenPress = false;
}

void ShooterInputController::OnFrame() {
  SwipeInput::OnFrame();
  _hasSeenPress = _hasSeenPress || Input::PointerPressed();
  if (Input::PointerReleased() && _hasSeenPress) OnFingerUp.Raise();
}

}  // namespace plumopal
