/*
 * Puts the kitchen together from a room model whose nodes are looked up by name. The order counts:
 * the pet comes before the plates, because their food is given the collider of its mouth, and the
 * plates come before the hot spot, the tray and the handler, which take the list of them. Crumbs
 * and hearts hang on the pet and are set off by events of its animator.
 */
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
// From the pet's feet, in metres.
constexpr Vec3 kBeforeTheMouth{0, 0.68f, 0.6f};
constexpr Vec3 kBehindTheHead{0, 1, -0.3f};

// A bite and a chew differ in the number of crumbs alone, 18 against 5. The burst waits for Play,
// or crumbs would fly as soon as the room opens.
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

// Negative gravity lets the hearts float upwards, while the drag brakes their quick start. They
// begin at a fifth of their size and end at 0.6 of it.
ParticleSettings Hearts() {
  return {.texture = "Particles/heart",
          .playsOnEnable = false,
          .burst = 12,
          .shapeSize = {1.2f, 0.3f, 0.1f},
          .spread = 85,
          .life = {0.9f, 1.3f},
          .speed = {1.6f, 2.6f},
          .gravity = -0.5f,
          .drag = 2.5f,
          .angle = {-20, 20},
          .size = {0.17f, 0.28f},
          .colors = {Color::Hex(0xFF86A6), Color::Hex(0xFF6B8B)},
          .sizeOverLife = {0.2f, 1, 1, 1, 0.6f}};
}

/// Bursts at each such beat of the pet's performances.
void AddMealEffect(const Pet& pet, const std::string& beat, const Vec3& place, ParticleSettings settings) {
  // A child of the pet, so the effect moves along with it and `place` counts from its feet. The
  // beat is both the child's name and the event to wait for, so it has to match the event in the
  // pet's graph.
  Object& source = pet.object.AddChild(beat);
  source.SetLocalPosition(place);
  ParticleSystem& particles = source.Add<ParticleSystem>(std::move(settings));
  pet.animator.OnEvent(particles, beat, [&particles] { particles.Play(); });
}

void BuildKitchen(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddMusic(room, "kitchen");
  Camera& camera = AddStillCamera(room);

  const Pet pet = AddPet(room.Find("petAnchor"));
  AddTalkBack(pet);
  AddMealEffect(pet, "chomp", kBeforeTheMouth, Crumbs(18));
  AddMealEffect(pet, "chew", kBeforeTheMouth, Crumbs(5));
  AddMealEffect(pet, "yum", kBehindTheHead, Hearts());

  std::vector<Ref<PlateController>> plates;
  for (Object* anchor : room.FindAll("plates")) {
    plates.emplace_back(AddPlate(*anchor, pet.object.Find("Mouth").Get<Collider>()));
  }
  PointToPlates(HotSpot(room.Find("fridge"), "plate"), plates);
  Animator& hand = AddFeedingHand(room.Find("handAnchor"));
  // Initialisers run from top to bottom, so the fridge is built before its tray. `hand` and
  // `handAnim` are the object and the animator of the same hand.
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

// The definition and BuildKitchen use the same path, so they can't name different rooms.
SceneDefinition KitchenScene() { return DefineRoom(SceneName::KITCHEN, kModel, BuildKitchen); }

}  // namespace plumopal
