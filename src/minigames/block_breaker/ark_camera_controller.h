#pragma once

#include "engine/scene/component.h"

namespace plumopal {

/// Moves the main camera along the field, so that the far wall is near the screen's edge whatever the screen's shape.
class ArkCameraController final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace plumopal
