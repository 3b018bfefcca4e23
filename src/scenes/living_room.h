/*
 * Declares the function that returns the living room's scene definition.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition LivingRoomScene();

}  // namespace plumopal
