/*
 * Puts the greenhouse together from its room model: camera, pet, two beds, store, offer dialog and
 * crossing machine, all joined by the room's component. The beds share one button canvas. The
 * model has to provide the anchors that are looked up by name.
 */
#include "scenes/greenhouse/greenhouse.h"

#include "engine/model/add_model.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "farm/beds/button_canvas_script.h"
#include "farm/greenhouse/crossing_show.h"
#include "farm/greenhouse/genetic_dialogs.h"
#include "farm/greenhouse/greenhouse.h"
#include "farm/store/plant_store.h"
#include "scenes/farm/beds.h"
#include "scenes/farm/effects.h"
#include "scenes/farm/store.h"
#include "scenes/greenhouse/dialogs.h"
#include "scenes/greenhouse/machine.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/greenhouse";
/// A seedling at its size on the farm would be lost in these pots.
constexpr float kSeedlingScale = 2;

// Only the soil object is enlarged. The puff of soil is added to the pot instead, so the factor of
// 2 doesn't reach it.
GreenhouseGardenBed& AddBed(Object& pot, std::string name, ButtonCanvasScript& canvas) {
  Object& soil = pot.AddChild(std::move(name));
  soil.SetLocalScale(Vec3(kSeedlingScale));
  GreenhouseGardenBed& bed = soil.Add<GreenhouseGardenBed>(AddBedParts(soil, canvas));
  // The capture creates the puff once, on subscribing; each sowing replays it.
  bed.OnSown.Subscribe(bed, [&puff = AddSoilPuff(pot)] {
    puff.Play();
    SoundManager::PlaySfxSecondary("Sounds/Farm/sow");
  });
  return bed;
}

void BuildGreenhouse(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddStillCamera(room);
  AddPet(room.Find("petAnchor"));
  ButtonCanvasScript& canvas = AddButtonCanvas(scene);
  const std::vector<Object*> pots = room.FindAll("gardenBeds");
  AddGreenhouseTutorial(room);
  room.Add<Greenhouse>({
      .bed0 = AddBed(*pots.at(0), "bed0", canvas),
      .bed1 = AddBed(*pots.at(1), "bed1", canvas),
      .store = AddPlantStore(scene),
      .buttonCanvas = canvas,
      .geneticStartScript = AddGeneticStartDialog(scene),
      .crossingShow = AddCrossingMachine(room),
  });
}

}  // namespace

SceneDefinition GreenhouseScene() { return DefineRoom(SceneName::GREENHOUSE, kModel, BuildGreenhouse); }

}  // namespace plumopal
