#include "minigames/micro/shooter_input_controller.h"

#include "engine/input/input.h"

namespace plumopal {

void ShooterInputController::OnFrame() {
  SwipeInput::OnFrame();
  if (Input::PointerReleased()) OnFingerUp.Raise();
}

}  // namespace plumopal
