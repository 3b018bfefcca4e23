/*
 * Offers the definition from which the kitchen scene is built.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition KitchenScene();

}  // namespace plumopal
