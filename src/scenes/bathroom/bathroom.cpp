#include "scenes/bathroom/bathroom.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "core/constants/scene_name.h"
#include "core/ui/input_controller.h"
#include "pet/player_controller.h"
#include "pet/rooms/bathroom/bathroom_handler.h"
#include "scenes/bathroom/sponge.h"
#include "scenes/bathroom/tooth_brush.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/bathroom";

void BuildBathroom(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddStillCamera(room);
  const Pet pet = AddPet(room.Find("petAnchor"));
  AddMusic(room, "bathroom");
  AddSponge(room, pet);
  AddToothBrush(room, pet);

  room.Add<BathroomHandler>({
      .livingroomDoor = HotSpot(room.Find("livingroomDoor")),
      .toiletDoor = HotSpot(room.Find("toiletDoor")),
      .doorAnimator = AnimateProp(room.Find("toiletDoor"), "toilet_door"),
      .player = pet.controller,
      .hand = AddPointingHand(room.Find("handAnchor")),
  });
}

}  // namespace

SceneDefinition BathroomScene() { return DefineRoom(SceneName::BATHROOM, kModel, BuildBathroom); }

}  // namespace plumopal
