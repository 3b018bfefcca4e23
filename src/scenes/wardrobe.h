/*
 * Gives callers the wardrobe room's definition and keeps its builders private.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition WardrobeScene();

}  // namespace plumopal
