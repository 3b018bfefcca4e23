/*
 * Offers the bathroom's scene definition and keeps its building steps private.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition BathroomScene();

}  // namespace plumopal
