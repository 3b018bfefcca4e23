#include "scenes/game.h"

#include "engine/scene/scenes.h"
#include "scenes/stage.h"

namespace plumopal {

void StartGame() {
  Scenes::Define({"Stage", BuildStage});
  Scenes::Load("Stage");
}

}  // namespace plumopal
