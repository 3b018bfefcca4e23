/*
 * Assembles the farm from its model: cameras, pet, beds, watering can, basket, store and tutorial.
 * BuildFarm makes the button canvas before the beds, because each bed puts its overlay on it, and
 * finally gives everything to the Garden, which runs the game with these references. The tools are
 * first moved into holders by Hold, and the components go on the holder.
 */
#include "scenes/farm/farm.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "core/constants/scene_name.h"
#include "farm/beds/button_canvas_script.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/beds/leafs_particle_script.h"
#include "farm/garden.h"
#include "farm/plants/base_plant.h"
#include "farm/store/plant_store.h"
#include "farm/store/sell_script.h"
#include "farm/tools/watering_pot.h"
#include "farm/tutorial/farm_tutorial.h"
#include "pet/rooms/camera_controller.h"
#include "scenes/farm/beds.h"
#include "scenes/farm/effects.h"
#include "scenes/farm/store.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/farm";

/// The second one draws what the player holds over everything else.
void AddCameras(Object& farm) {
  // The main camera leaves this layer out and the second draws nothing else, so a held thing is
  // drawn once.
  const LayerMask held = LayerMask::Named(BasePlant::LAYER_DIG_OUT);
  Camera& camera = AddStillCamera(farm);
  camera.Settings().layers = ~held;
  Object& front = camera.Owner().AddChild("heldCamera");
  // The second camera hangs on the first and takes the same field of view from the model, so that
  // held things line up with the rest. It draws later and clears only the depth: the farm's
  // picture stays, but nothing in it can hide what is held.
  front.Add<StaticCameraController>({
      .horizontalFOV = static_cast<int>(NodeNumber(farm.Find("cameraAnchor"), "horizontalFov")),
      .cameras = {front.Add<Camera>({.layers = held, .order = 1, .clear = Camera::Clear::Depth})},
  });
}

/// Moves the tool's model into a holder, so that the game can place the one while an animator moves the other.
Object& Hold(Object& model, std::string name) {
  // The model must have a parent, as the holder becomes a child of that parent. What belonged to
  // the model is still found by name through the holder, as the can's "spout" is.
  Object& holder = model.Parent()->AddChild(std::move(name));
  model.SetParent(holder);
  return holder;
}

WateringPot& AddWateringPot(Object& farm) {
  Object& holder = Hold(farm.Find("wateringCan"), "wateringPot");
  AddPouringWater(holder.Find("spout"));
  Animator& animator = Animate(holder, "Animators/Farm/watering_can");
  WateringPot& pot = holder.Add<WateringPot>({
      .tool = {animator, "Sounds/Farm/can_fall"},
      .raycastBounds = {.point = {0, 0, 0.2f}, .normal = kForward},
      .movementArea = {{-3, -0.9f, 0}, {2.6f, 1.4f, 0.4f}},
      .wateringSound = "Sounds/Farm/watering",
  });
  // Keeps the animator's state in step with the pot, whichever code takes it or puts it down.
  pot.isTaken.Changed().Subscribe(animator, [&animator](bool isTaken) { animator.SetBool("Held", isTaken); });
  return pot;
}

void BuildFarm(Object& scene) {
  Object& farm = AddModel(scene, kModel);
  AddCameras(farm);
  AddPet(farm.Find("petAnchor"));
  ButtonCanvasScript& canvas = AddButtonCanvas(scene);

  Garden::Beds beds;
  const std::vector<Object*> anchors = farm.FindAll("gardenBeds");
  // The size of Garden::Beds sets the count. A model with fewer anchors makes at() throw while the
  // scene is built; anchors beyond the count are left without a bed.
  for (std::size_t i = 0; i < beds.size(); ++i) {
    Object& anchor = *anchors.at(i);
    // The old name has to be saved as the tag before the next line replaces it. The new names,
    // "bed0", "bed1" and so on, tell apart anchors that were all found under one name.
    anchor.SetTag(anchor.Name());
    anchor.SetName("bed" + std::to_string(i));
    beds[i] = AddFarmBed(anchor, canvas);
  }

  Object& basket = Hold(farm.Find("basket"), "plantBasket");
  // The fields are filled in the order they are written, so the basket has its Basket component
  // before its collider is added.
  farm.Add<Garden>({
      .beds = beds,
      .store = AddPlantStore(scene),
      .sellDialog = AddSellDialog(scene),
      .wateringPot = AddWateringPot(farm),
      .plantBasket = basket.Add<Basket>({Animate(basket, "Animators/Farm/basket"), "Sounds/Farm/basket_fall"}),
      // Larger than the basket, so that a near miss still goes in.
      .basketCollider = basket.Add<BoxCollider>({.center = {0, 0.35f, 0}, .size = {1, 0.7f, 0.7f}}),
      .basketLeafEffect = AddLeafBurst(basket, kUp * 0.4f),
      .buttonCanvas = canvas,
      .tutorial = AddFarmTutorial(farm),
  });
}

}  // namespace

// DefineRoom and AddModel get the same path, so a change of kModel reaches both.
SceneDefinition FarmScene() { return DefineRoom(SceneName::FARM, kModel, BuildFarm); }

}  // namespace plumopal
