#pragma once

#include "engine/scene/component.h"

namespace plumopal {

/// Sets the device up for play, once: the screen stays awake, and the frames keep up with a fast display.
class ApplicationSettings final : public Component {
  void OnCreate() override;
};

}  // namespace plumopal
