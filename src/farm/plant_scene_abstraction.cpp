#include "farm/plant_scene_abstraction.h"

#include "farm/garden.h"
#include "meta/hud/main_ui.h"

namespace plumopal::PlantSceneAbstraction {

bool IsFarm() { return Garden::TryInstance() != nullptr; }

void OpenStore(GardenBed& /*bed*/) { MainUi::Instance().Compact(); }

void OpenBufs(GardenBed& /*bed*/) {
  if (IsFarm()) MainUi::Instance().Compact();
}

void CloseStore() { MainUi::Instance().Expand(); }

}  // namespace plumopal::PlantSceneAbstraction
