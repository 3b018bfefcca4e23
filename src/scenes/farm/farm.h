#pragma once

#include "engine/scene/scenes.h"

namespace plumopal {

class FarmTutorial;

SceneDefinition FarmScene();

/// With its hands, for the farm's model.
FarmTutorial& AddFarmTutorial(Object& farm);

}  // namespace plumopal
