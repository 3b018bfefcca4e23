/*
 * Builds the bathroom: loads the model, puts the pet at its anchor, then adds the tub's bubbles,
 * the sponge and the toothbrush. The room is made first because the later steps look up its nodes
 * by name, and the pet second because the talk-back, both tools and the handler take it.
 * BathroomHandler comes last and gets the doors, the pet's controller and the hand.
 */
#include "scenes/bathroom/bathroom.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/model/add_model.h"
#include "engine/time/timers.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/ui/input_controller.h"
#include "pet/player_controller.h"
#include "pet/rooms/bathroom/bathroom_handler.h"
#include "scenes/bathroom/sponge.h"
#include "scenes/bathroom/suds.h"
#include "scenes/bathroom/tooth_brush.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/bathroom";

// The line along which bubbles appear. A draw of 0.5 puts the next one at x = 1.55.
constexpr Vec3 kTubEnds[] = {{0.9f, 0.85f, -1.8f}, {2.2f, 0.85f, -1.8f}};
constexpr float kBubbleSize = 0.24f;
constexpr float kBubbleSeconds = 2.2f;

/// Soap bubbles rise from the tub, from one spot after another.
void AddTubBubbles(Object& room) {
  Object& tub = room.AddChild("tubBubbles");
  AddBubbleSource(tub, kBubbleSize);
  CallRepeating(tub, 0, kBubbleSeconds, [&tub] {
    // Switching off first makes the later SetActive(true) a fresh activation, which is what lets a
    // bubble fly. Place and scale change in between, so the bubble starts from the new spot at
    // 0.12 to 0.24 units.
    tub.SetActive(false);
    tub.SetLocalPosition(Lerp(kTubEnds[0], kTubEnds[1], Random::Shared().Value()));
    tub.SetLocalScale(Vec3(Random::Shared().Range(0.5f, 1.0f)));
    tub.SetActive(true);
  });
}

/// With a source of its own, so that the pet's footsteps do not cut the flush short.
Animator& AnimateDoor(Object& door) {
  Animator& animator = Animate(door, "Animators/Home/toilet_door");
  AudioSource& source = SoundManager::AddEffectSource(door);
  // The animation event carries the sound's name, so a new sound in the door's clip needs no
  // change here.
  animator.Events().Subscribe(source, [&source](const std::string& sound) { source.PlayOneShot(HomeSound(sound)); });
  return animator;
}

void BuildBathroom(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddStillCamera(room);
  const Pet pet = AddPet(room.Find("petAnchor"));
  AddTalkBack(pet);
  AddMusic(room, "bathroom");
  AddTubBubbles(room);
  AddSponge(room, pet);
  AddToothBrush(room, pet);

  room.Add<BathroomHandler>({
      .livingroomDoor = HotSpot(room.Find("livingroomDoor")),
      .toiletDoor = HotSpot(room.Find("toiletDoor")),
      .doorAnimator = AnimateDoor(room.Find("toiletDoor")),
      .player = pet.controller,
      .hand = AddPointingHand(room.Find("handAnchor")),
  });
}

}  // namespace

SceneDefinition BathroomScene() { return DefineRoom(SceneName::BATHROOM, kModel, BuildBathroom); }

}  // namespace plumopal
