/*
 * Declares the definition of the runner game's scene, preloads included.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition RunnerScene();

}  // namespace plumopal
