#include "scenes/game.h"

#include "engine/scene/scenes.h"
#include "core/constants/scene_name.h"
#include "scenes/stage.h"
#include "scenes/start/start_up.h"

namespace plumopal {

void StartGame() {
  Scenes::Define({SceneName::START, BuildStartScreen});
  Scenes::Define({SceneName::SPLASH, BuildSplash});
  Scenes::Define({SceneName::LIVINGROOM, BuildStage});
  Scenes::Define({SceneName::BEDROOM, BuildStage});
  Scenes::Load(SceneName::START);
}

}  // namespace plumopal
