#include "core/ui/input_controller.h"

#include "engine/system/application.h"
#include "engine/ui/hit_test.h"

namespace plumopal {
namespace {

/// As a share of the screen's height.
constexpr float kLongestTap = 0.05f;

}  // namespace

bool Ui::IsClicked() { return IsPointerOverInterface(); }

void InputController::OnPointerUp(const Press& press) {
  const bool isDrag = glm::distance(press.start, press.position) > kLongestTap * Application::ScreenSize().y;
  if (!_clickIsCanceled && !isDrag && !Ui::IsClicked()) OnClick.Raise();
}

}  // namespace plumopal
