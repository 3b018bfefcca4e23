/*
 * Builds the living room from its model and hands the parts to one handler, which receives the
 * doors, furniture, pet, camera and games together. The pet and the camera are made early, because
 * the Halloween props, the micro games and the handler need them. Painting has two parts: a tap
 * area at the pet, and an eraser with a canvas, a brush and a camera of its own. Nodes are looked
 * up by name, so a name changed in the model has to change here as well.
 */
#include "scenes/living_room.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/ui/input_controller.h"
#include "meta/wheel/fortune_wheel_handler.h"
#include "minigames/micro/micro_games_ui.h"
#include "pet/player_controller.h"
#include "pet/rooms/camera_controller.h"
#include "pet/rooms/living_room/decorations.h"
#include "pet/rooms/living_room/eraser.h"
#include "pet/rooms/living_room/living_room_handler.h"
#include "pet/speech_repeater.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/micro_games/micro_games.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"
#include "scenes/wheel/fortune_wheel.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/living_room";

void AddHalloween(Object& room, Animator& plumo) {
  // Ties a node to its hot spot, its graph and two triggers, one for the prop and one for the
  // pet's answer to it. The pumpkin's halves use the same graph and differ in their triggers.
  const auto prop = [&room](const char* node, const char* graph, const char* propTrigger, const char* petTrigger) {
    Object& object = room.Find(node);
    // From here on the node answers to the new name: "spider" becomes "spiderInput", and a later
    // search for "spider" would miss it.
    object.SetName(std::string(node) + "Input");
    return HalloweenController::Prop{HotSpot(object), AnimateProp(object, graph), propTrigger, petTrigger};
  };
  room.Find("halloween")
      .Add<HalloweenController>({
          .plumo = plumo,
          .props = {prop("spider", "spider", "PlaySpider", "DoHalloweenSpider"),
                    prop("pumpkinTop", "pumpkin", "PlayPumpUp", "DoHalloweenUP"),
                    prop("pumpkinBottom", "pumpkin", "PlayPumpDown", "DoHalloweenDP"),
                    prop("flags", "flags", "PlayFlag", "DoHalloweenFlag")},
          .scaredSounds = {HomeSound("spooky_1"), HomeSound("spooky_2"), HomeSound("spooky_3")},
      });
}

void AddDecorations(Object& room) {
  room.Find("garland").SetTag("ic");
  // The tap lands on the garland's node, but its graph is put on the room itself. The decorations
  // below carry their animators on the node that is tapped.
  room.Add<GirlandaBehavior>({HotSpot(room.Find("garland"), "garland"), {AnimateProp(room, "garland")}});
  // Each name stands for a node of the model and for a graph, so a further decoration needs both
  // under one name.
  for (const char* name : {"ball", "plant", "blocks"}) {
    Object& decoration = room.Find(name);
    AnimateProp(decoration, name);
    decoration.Add<MiscDecorationClick>(HotSpot(decoration));
  }
}

/// A soft round stamp in front of a camera of its own, far from the room.
Object& AddBrush(Object& brushCamera) {
  constexpr float kSize = 3.2f;
  Object& brush = brushCamera.AddChild("brush");
  // One step ahead of the camera it hangs on, because at the camera's own position it couldn't be
  // seen.
  brush.SetLocalPosition(kForward);
  brush.SetLocalScale(Vec3(kSize));
  const Material::Setup softDot{.shader = "particles", .blend = gl::Blend::Alpha, .isDoubleSided = true};
  brush.Add<MeshRenderer>({std::make_shared<Mesh>(Mesh::Quad()), {std::make_shared<Material>(softDot)}});
  return brush;
}

Eraser& AddEraser(Object& scene) {
  Object& eraser = scene.AddChild("plumoBrushScript");
  Object& paintCanvas = eraser.AddChild("paintCanvasObj");
  Image& image = AddImage(AddCanvas(paintCanvas, "Canvas"), "image", Stretch(), {});
  // The image fills the screen, so it mustn't shrink under the finger as a common button does.
  image.Owner().Add<Button>({.squashes = false});
  Animate(image.Owner(), "Animators/Home/splash");

  Object& rig = paintCanvas.AddChild("brushCamera");
  // Has to be set before the camera is made, which copies its layers from the rig. Set later, it
  // would leave the camera looking at the wrong layer.
  rig.SetLayer(LayerMask::Named("Brush"));
  // Far below the room, and below the portrait studio too, which is at -500.
  rig.SetLocalPosition({0, -1000, 0});
  // The brush is a single stamp. Because its camera clears nothing, what it drew in earlier frames
  // stays, and the stamps add up to a stroke.
  return eraser.Add<Eraser>({
      .paintCanvasObj = paintCanvas,
      .image = image,
      .brush = AddBrush(rig),
      .brushCamera = rig.Add<Camera>(
          {.projection = Camera::Projection::Orthographic, .layers = rig.Layer(), .clear = Camera::Clear::Nothing}),
      .audioSource = SoundManager::AddEffectSource(eraser),
      .scratchSounds = {HomeSound("scratch_1"), HomeSound("scratch_2"), HomeSound("scratch_3")},
      .paintTextures = {"Paintings/sun", "Paintings/flower", "Paintings/rainbow", "Paintings/fish"},
  });
}

/// Covers the pet and its easel, with a hand that asks for the tap.
InputController& AddPaintTap(Object& petAnchor) {
  Object& tap = petAnchor.AddChild("plumoPaintTapObj");
  tap.SetTag("plumoPaintInputController");
  // Switched off before the collider and the hand are added, so neither is at work until the
  // object is activated. The hand is its child and needs no switch of its own.
  tap.SetActive(false);
  tap.SetLocalPosition({0, 0.6f, 0});
  // Measured from the pet's anchor, the box reaches from -1.5 to 0.9 sideways and from -0.1 to 1.7
  // in height. It is off centre to take in the easel beside the pet.
  tap.Add<BoxCollider>({.center = {-0.3f, 0.2f, 0}, .size = {2.4f, 1.8f, 1.4f}});
  AddPointingHand(tap);
  return HotSpot(tap);
}

void BuildLivingRoom(Object& scene) {
  Object& room = AddModel(scene, kModel);
  CameraController& camera = AddTurningCamera(room);
  const Pet pet = AddPet(room.Find("petAnchor"));
  AddMusic(room, "home");
  // Renames the nodes of its props, so code added below can't find those by their old names.
  AddHalloween(room, pet.animator);
  AddDecorations(room);
  room.Find("malbert").SetTag("malbertInputController");
  SpeechRepeater& talkBack = AddTalkBack(pet);

  // Initialisers run from top to bottom, so the wheel, the micro games, the paint tap and the
  // eraser are built in this order while the bundle is filled. Some nodes appear twice on purpose:
  // the notice board gives a hot spot and an animator, and the wheel's bucket a hot spot and the
  // object itself.
  room.Add<LivingRoomHandler>({
      .kitchenDoor = HotSpot(room.Find("kitchenDoor")),
      .bathroomDoor = HotSpot(room.Find("bathroomDoor")),
      .wardrobe = HotSpot(room.Find("wardrobe")),
      .sofa = HotSpot(room.Find("sofa")),
      .lamp = HotSpot(room.Find("lamp")),
      .console = HotSpot(room.Find("console")),
      .tv = HotSpot(room.Find("tv")),
      .slotMachine = HotSpot(room.Find("slotMachine")),
      .fortuneWheelBacket = HotSpot(room.Find("fortuneWheelBacket")),
      .noticeBoard = HotSpot(room.Find("noticeBoard")),
      .noticeBoardAnimator = AnimateProp(room.Find("noticeBoard"), "notice_board"),
      .malbertInputController = HotSpot(room.Find("malbert")),
      .hand = AddPointingHand(room.Find("handAnchor")),
      .fortuneWheelHandler = AddFortuneWheel(scene),
      .fortuneWheelBacketObject = room.Find("fortuneWheelBacket"),
      .cameraController = camera,
      .microgamesUI = AddMicroGames(scene, room, pet, talkBack, camera),
      .plumo = pet.controller,
      .plumoStandartPosition = room.Find("petAnchor"),
      .plumoDisabledPosition = room.Find("petDisabledAnchor"),
      .plumoAnimator = pet.animator,
      .speechRepeater = talkBack,
      .plumoTailFur = CopyMaterialBelow(pet.object, "TailFur"),
      .plumoTapZones = pet.tapZones,
      .plumoPaintInputController = AddPaintTap(room.Find("petAnchor")),
      .plumoBrushScript = AddEraser(scene),
      .audioSource = SoundManager::AddEffectSource(room),
      .paintSound = HomeSound("paint_splash"),
  });
}

}  // namespace

// The builder is passed on, not called here. kModel goes with it, so that the definition names the
// same model that the builder loads.
SceneDefinition LivingRoomScene() { return DefineRoom(SceneName::LIVINGROOM, kModel, BuildLivingRoom); }

}  // namespace plumopal
