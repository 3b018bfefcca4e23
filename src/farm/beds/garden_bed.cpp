/*
 * Shows at most one plant in a bed and keeps the add button in step with it. A click on that
 * button opens the store for this bed, and a seed then reaches SetPlant, which checks it, creates
 * the model and sets it up. DigOutPlant empties the bed for the next one.
 */
#include "farm/beds/garden_bed.h"

#include "platform/log.h"
#include "engine/ui/button.h"
#include "core/model/game_model.h"
#include "farm/beds/garden_bed_ui_buttons.h"
#include "farm/plant_scene_abstraction.h"
#include "farm/plants/plant.h"

namespace plumopal {
namespace {

// Returns false so that a check can log its reason and leave in one statement.
bool Refuse(const std::string& reason) {
  Log::Info("{}", reason);
  return false;
}

}  // namespace

void GardenBed::OnCreate() {
  buttons->AddButton().Clicked().Subscribe(*this, [this] { OnAddButtonClick(); });
}

void GardenBed::OnStart() { buttons->SetAddButtonVisible(HasPlant()); }

void GardenBed::OnAddButtonClick() { PlantSceneAbstraction::OpenStore(*this); }

std::string GardenBed::GetPlantId() const { return plant ? plant->PlantId : ""; }

int GardenBed::GetPlantGrowTime() const { return plant ? plant->GrowTime() : 0; }

void GardenBed::SetSeed(const std::string& seedId) {
  if (const MSeedItem* seed = GameModel::GetSeedItem(seedId)) SetPlant(seed->DefaultTargetPlant);
}

bool GardenBed::SetPlant(const std::string& plantId) {
  if (plantId.empty()) return Refuse("PlantId is empty");
  // Replacing is not done here: DigOutPlant has to come first, or the old model would be left in
  // the scene.
  if (HasPlant()) return Refuse("Previous plant is not removed!");
  const MPlantItem* record = GameModel::GetPlantItem(plantId);
  if (!record) return Refuse("No plant with this key in GameModel " + plantId);
  plant = _addPlant(Owner(), record->ResourcePath);
  if (!plant) return Refuse("Cant instantiate plant by this path " + record->ResourcePath);

  plant->SetPlantParameters(*record);
  plant->DropTransforms();
  plant->CalculatePlantPlane();
  buttons->SetAddButtonVisible(true);
  return true;
}

bool GardenBed::DigOutPlant() {
  if (!plant) return false;
  plant->Owner().Destroy();
  // Cleared at once, so that HasPlant is false and a new plant can be set straight away.
  plant = nullptr;
  buttons->SetAddButtonVisible(false);
  return true;
}

}  // namespace plumopal
