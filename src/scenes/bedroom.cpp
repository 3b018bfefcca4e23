/*
 * Builds the bedroom: the model with a turning camera, the pet with its snores, the night light,
 * the lamps, and a dream bubble that offers an episode. The helpers only create these parts, with
 * the snores and the dream hidden at first. BedroomHandler is added last, because it takes
 * references to the pet's controller, the lamps, the kitchen door, the hand and the pieces of the
 * dream.
 */
#include "scenes/bedroom.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/ui/widgets.h"
#include "core/constants/scene_name.h"
#include "core/ui/input_controller.h"
#include "pet/player_controller.h"
#include "pet/rooms/bedroom/bedroom_handler.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/bedroom";

// The pieces of the bubble that BedroomHandler works with. The cloud and the play icon never
// change owner or look here, so they are left out.
struct Dream {
  Object& canvas;
  Button& play;
  Image& preview;
};

/// A thought bubble over the bed, with a picture and a play button in it.
Dream AddDream(Object& anchor) {
  // At 0.0046 metres a unit, the 360 by 280 canvas is about 1.66 by 1.29 metres. It skips the
  // depth test, so furniture in front does not cut into it.
  Canvas& canvas = AddWorldCanvas(anchor, "dreamCanvas", {.size = {360, 280}, .unit = 0.0046f, .isDepthTested = false});
  canvas.Owner().SetLocalRotation(FromEuler({12, 180, 0}));
  canvas.Owner().SetActive(false);
  Image& cloud = AddImage(canvas, "cloud", Stretch().PivotAt(Anchor::BottomLeft), {.sprite = "Rooms/dream_cloud"});
  Button& play = WithSound(AddButton(cloud, "play", At(Anchor::Center, {0, 27}, {240, 135})));
  // Added before the icon, which is therefore drawn on top of the picture.
  Image& preview = AddImage(play, "preview", Stretch(), {.sprite = "Previews/default"});
  AddImage(play, "icon", Sized({84, 84}), {.sprite = "Ui/play"});
  Animate(canvas.Owner(), "Animators/Home/dream");
  return {canvas.Owner(), play, preview};
}

/// Active only at night.
void AddSnores(Object& petAnchor) {
  Object& snores = petAnchor.AddChild("snores");
  snores.SetActive(false);
  snores.SetLocalPosition({0.85f, 0.8f, 0.5f});
  // One puff every 1.25 seconds, each living for 3, keeps two or three in the air.
  snores.Add<ParticleSystem>({.texture = "Particles/snore",
                              .rate = 0.8f,
                              .direction = {0.6f, 1, 0},
                              .spread = 12,
                              .life = {3},
                              .speed = {0.3f},
                              .angle = {-20, 20},
                              .size = {0.26f},
                              .sizeOverLife = {0, 0.7f, 1, 1.2f}});
}

void BuildBedroom(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddTurningCamera(room);
  const Pet pet = AddPet(room.Find("petAnchor"));
  AddTalkBack(pet);
  AddMusic(room, "lullaby");
  AddSnores(room.Find("petAnchor"));
  room.Add<Lighting>();
  room.Add<BedroomNightLightController>({pet.animator, AnimateProp(room, "night_light")});

  std::vector<Ref<InputController>> lamps;
  // Several nodes may share this name. Each becomes a hot spot with the same click, and the
  // handler gets them as one list.
  for (Object* lamp : room.FindAll("sleepButtons")) lamps.emplace_back(HotSpot(*lamp, "lamp_click"));
  const Dream dream = AddDream(room.Find("dreamAnchor"));
  room.Add<BedroomHandler>({
      .player = pet.controller,
      .sleepButtons = lamps,
      .kitchenDoor = HotSpot(room.Find("kitchenDoor")),
      .hand = AddPointingHand(room.Find("handAnchor")),
      .dreamCanvas = dream.canvas,
      .play = dream.play,
      .preview = dream.preview,
  });
}

}  // namespace

SceneDefinition BedroomScene() { return DefineRoom(SceneName::BEDROOM, kModel, BuildBedroom); }

}  // namespace plumopal
