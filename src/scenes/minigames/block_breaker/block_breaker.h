#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

struct ArkGameLevels;

/// With the levels of the resource "levels".
SceneDefinition BlockBreakerScene();
SceneDefinition BlockBreakerScene(const ArkGameLevels& levels);

}  // namespace plumopal
