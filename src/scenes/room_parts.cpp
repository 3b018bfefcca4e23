/*
 * Holds what the rooms have in common: their definition with its preloads, two kinds of camera,
 * music, and the sounds and animations of props. Both cameras start at the model's "cameraAnchor"
 * node and read their settings from numbers stored on it, so the view is tuned in the model and
 * not here.
 */
#include "scenes/room_parts.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/model/add_model.h"
#include "engine/model/model.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "core/ui/input_controller.h"
#include "pet/rooms/camera_controller.h"
#include "scenes/pet.h"

namespace plumopal {
namespace {

// Keeps a clip that was loaded while the scene was built, and starts it only in OnStart.
class RoomMusic final : public Component {
 public:
  explicit RoomMusic(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

 private:
  void OnStart() override { SoundManager::PlayMusic(_clip); }

  std::shared_ptr<const AudioClip> _clip;
};

/// Beside the anchor rather than on it, so that the anchor stays the place to return to.
Camera& AddCameraAt(Object& anchor) {
  Object& camera = anchor.Parent()->AddChild("camera");
  camera.MoveTo(anchor);
  return camera.Add<Camera>();
}

// The fraction is cut off, not rounded: 60.9 becomes 60.
int FieldOfView(const Object& anchor) { return static_cast<int>(NodeNumber(anchor, "horizontalFov")); }

}  // namespace

// The pet's model is preloaded for every room defined here, next to the room's own.
SceneDefinition DefineRoom(std::string sceneName, std::string model, Template build) {
  return {std::move(sceneName),
          std::move(build),
          {Resources::Preload<Model>(std::move(model)), Resources::Preload<Model>(kPetModel)}};
}

// The anchor must carry the four limits as well as the field of view; a still camera reads only
// the latter.
CameraController& AddTurningCamera(Object& room) {
  Object& anchor = room.Find("cameraAnchor");
  return AddCameraAt(anchor).Owner().Add<CameraController>({
      .defaultPosition = anchor,
      .horizontalFOV = FieldOfView(anchor),
      .canRotateVertical = true,
      .minXAngle = NodeNumber(anchor, "minTilt"),
      .maxXAngle = NodeNumber(anchor, "maxTilt"),
      .minYAngle = NodeNumber(anchor, "minYaw"),
      .maxYAngle = NodeNumber(anchor, "maxYaw"),
  });
}

Camera& AddStillCamera(Object& room) {
  Object& anchor = room.Find("cameraAnchor");
  Camera& camera = AddCameraAt(anchor);
  camera.Owner().Add<StaticCameraController>({.horizontalFOV = FieldOfView(anchor), .cameras = {camera}});
  return camera;
}

std::shared_ptr<const AudioClip> HomeSound(std::string_view name) {
  return Resources::Load<AudioClip>("Sounds/Home/" + std::string(name));
}

void AddMusic(Object& room, std::string_view name) {
  room.Add<RoomMusic>(Resources::Load<AudioClip>("Music/" + std::string(name)));
}

// With no sound named, the node still becomes clickable, and the caller can subscribe to the
// returned controller.
InputController& HotSpot(Object& node, std::string_view sound) {
  InputController& input = node.Add<InputController>();
  if (sound.empty()) return input;
  // The clip is loaded once, now, and kept by the handler, so a click does not have to look it up.
  input.OnClick.Subscribe(input, [clip = HomeSound(sound)] { SoundManager::PlaySfxSecondary(clip); });
  return input;
}

Animator& AnimateProp(Object& prop, std::string_view graph) {
  Animator& animator = Animate(prop, "Animators/Home/" + std::string(graph));
  // Here the name of the sound arrives with the event, so the clip is looked up each time.
  animator.Events().Subscribe(animator,
                              [](const std::string& sound) { SoundManager::PlaySfxSecondary(HomeSound(sound)); });
  return animator;
}

}  // namespace plumopal
