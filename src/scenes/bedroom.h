/*
 * Offers the bedroom's scene definition and keeps its building steps private.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

SceneDefinition BedroomScene();

}  // namespace plumopal
