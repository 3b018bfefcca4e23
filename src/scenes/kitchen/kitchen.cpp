#include "scenes/kitchen/kitchen.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "core/constants/scene_name.h"
#include "core/ui/input_controller.h"
#include "pet/rooms/kitchen/fridge_controller.h"
#include "pet/rooms/kitchen/kitchen_handler.h"
#include "pet/rooms/kitchen/plate_controller.h"
#include "scenes/kitchen/fridge.h"
#include "scenes/kitchen/table.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/kitchen";

ParticleSettings Crumbs(int count) {
  return {.texture = "Particles/crumb",
          .playsOnEnable = false,
          .burst = count,
          .shapeSize = {0.25f, 0.05f, 0.05f},
          .direction = {0, 1, 0.5f},
          .spread = 80,
          .life = {0.45f, 0.7f},
          .speed = {0.8f, 1.7f},
          .gravity = 4.5f,
          .spin = {-400, 400},
          .size = {0.035f, 0.075f},
          .colors = {Color::Hex(0xFFD05C), Color::Hex(0xEBA35C), Color::Hex(0xFFF5E2), Color::Hex(0xFF8B7B)}};
}

ParticleSettings Hearts() {
  return {.texture = "Particles/heart",
          .playsOnEnable = false,
          .burst = 7,
          .shapeSize = {1.3f, 0.2f, 0.1f},
          .spread = 50,
          .life = {0.9f, 1.3f},
          .speed = {0.6f, 1.2f},
          .drag = 1,
          .angle = {-20, 20},
          .size = {0.13f, 0.22f},
          .colors = {Color::Hex(0xFF86A6), Color::Hex(0xFF6B8B)},
          .sizeOverLife = {0.2f, 1, 1, 1, 0.6f}};
}

/// Bursts in front of the pet's mouth at each such beat of its performances.
void AddMealEffect(const Pet& pet, const std::string& beat, ParticleSettings settings) {
  Object& source = pet.object.AddChild(beat);
  source.SetLocalPosition({0, 0.68f, 0.6f});
  ParticleSystem& particles = source.Add<ParticleSystem>(std::move(settings));
  pet.animator.OnEvent(particles, beat, [&particles] { particles.Play(); });
}

void BuildKitchen(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddMusic(room, "kitchen");
  Camera& camera = AddStillCamera(room);

  const Pet pet = AddPet(room.Find("petAnchor"));
  AddMealEffect(pet, "chomp", Crumbs(18));
  AddMealEffect(pet, "chew", Crumbs(5));
  AddMealEffect(pet, "yum", Hearts());

  std::vector<Ref<PlateController>> plates;
  for (Object* anchor : room.FindAll("plates")) {
    plates.emplace_back(AddPlate(*anchor, *pet.object.Find("Mouth").Get<Collider>()));
  }
  Animator& hand = AddFeedingHand(room.Find("handAnchor"));
  room.Add<KitchenHandler>({
      .livingroomDoor = HotSpot(room.Find("livingroomDoor"), "door_open"),
      .fridge = AddFridge(room, camera),
      .trayAnimator = AddFridgeTray(room, plates),
      .plates = plates,
      .hand = hand.Owner(),
      .handAnim = hand,
  });
}

}  // namespace

SceneDefinition KitchenScene() { return DefineRoom(SceneName::KITCHEN, kModel, BuildKitchen); }

}  // namespace plumopal
