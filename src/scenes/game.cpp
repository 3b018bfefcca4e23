/*
 * Registers the game's scenes and then loads the start screen. The first two are defined here from
 * a name and a builder, while the others come as ready definitions from their own functions.
 * Defining a scene builds nothing yet.
 */
#include "scenes/game.h"

#include "engine/scene/scenes.h"
#include "core/constants/scene_name.h"
#include "scenes/bathroom/bathroom.h"
#include "scenes/bedroom.h"
#include "scenes/cartoons/cartoons.h"
#include "scenes/child_room.h"
#include "scenes/farm/farm.h"
#include "scenes/greenhouse/greenhouse.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/living_room.h"
#include "scenes/minigames/block_breaker/block_breaker.h"
#include "scenes/minigames/eggs.h"
#include "scenes/minigames/menu.h"
#include "scenes/minigames/runner.h"
#include "scenes/start/start_up.h"
#include "scenes/tasks/tasks.h"
#include "scenes/wardrobe.h"

namespace plumopal {

void StartGame() {
  Scenes::Define({SceneName::START, BuildStartScreen});
  Scenes::Define({SceneName::SPLASH, BuildSplash});
  Scenes::Define(LivingRoomScene());
  Scenes::Define(KitchenScene());
  Scenes::Define(BathroomScene());
  Scenes::Define(BedroomScene());
  Scenes::Define(ChildRoomScene());
  Scenes::Define(WardrobeScene());
  Scenes::Define(BlockBreakerScene());
  Scenes::Define(MinigamesMenuScene());
  Scenes::Define(FarmScene());
  Scenes::Define(GreenhouseScene());
  Scenes::Define(EggsScene());
  Scenes::Define(RunnerScene());
  Scenes::Define(DailyTasksScene());
  Scenes::Define(DailyGrowTasksScene());
  Scenes::Define(CartoonsScene());
  // Stays last, so that every scene is already defined when the first one starts to ask for others
  // by name.
  Scenes::Load(SceneName::START);
}

}  // namespace plumopal
