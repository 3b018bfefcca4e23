#include "scenes/game.h"

#include "engine/scene/scenes.h"

namespace plumopal {

void StartGame() {
  Scenes::Define({.name = "Stage"});
  Scenes::Load("Stage");
}

}  // namespace plumopal
