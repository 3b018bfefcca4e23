/*
 * Declares the toy room's scene, with its builder and preloads.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition ChildRoomScene();

}  // namespace plumopal
