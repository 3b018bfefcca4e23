#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

/// The daily board, with its chest.
SceneDefinition DailyTasksScene();
/// The farm's board of three harvests.
SceneDefinition DailyGrowTasksScene();

}  // namespace plumopal
