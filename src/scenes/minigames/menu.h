/*
 * Declares the definition of the scene for choosing a minigame.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition MinigamesMenuScene();

}  // namespace plumopal
