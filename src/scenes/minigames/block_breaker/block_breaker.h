#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

/// `levels` is the resource path of the level file.
SceneDefinition BlockBreakerScene(std::string levels = "levels");

}  // namespace plumopal
