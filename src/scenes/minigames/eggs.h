/*
 * Declares the definition of the egg game's scene, preloads included.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition EggsScene();

}  // namespace plumopal
