/*
 * Tells the farm from the greenhouse by which scene singleton exists at the moment, and routes the
 * store requests of beds accordingly.
 */
#include "farm/plant_scene_abstraction.h"

#include "farm/garden.h"
#include "farm/greenhouse/greenhouse.h"
#include "farm/store/plant_store.h"
#include "meta/hud/main_ui.h"

namespace plumopal::PlantSceneAbstraction {

using enum PlantStore::StoreType;

bool IsFarm() { return Garden::TryInstance() != nullptr; }

bool IsGreenhouse() { return Greenhouse::TryInstance() != nullptr; }

PlantStore* GetStore() {
  if (IsFarm()) return Garden::Instance().store.Get();
  return IsGreenhouse() ? Greenhouse::Instance().store.Get() : nullptr;
}

void OpenStore(GardenBed& bed) {
  // Anywhere but on the farm the store opens without hybrids, so the greenhouse does not offer one
  // as a parent.
  MainUi::Instance().ShowStore(IsFarm() ? PLANT_SEEDS_WITH_HYBRIDS : PLANT_SEEDS_ONLY, bed);
}

void OpenBufs(GardenBed& bed) {
  if (IsFarm()) MainUi::Instance().ShowStore(BUFS, bed);
}

void CloseStore() { MainUi::Instance().HideFarmStore(); }

}  // namespace plumopal::PlantSceneAbstraction
