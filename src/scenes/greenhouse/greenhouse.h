/*
 * Declares the greenhouse's scene definition, for registering at the start.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition GreenhouseScene();

}  // namespace plumopal
