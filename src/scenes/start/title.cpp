/*
 * Builds the picture shared by the start screen and the splash. AddStage loads the stage model,
 * hangs a camera and the pet on its anchors and returns the pet's anchor and animator. AddTitle
 * lays a canvas with the logo and a progress bar over it and, for an opening, adds stars at that
 * anchor. What comes back is references to parts of the scene, so they must not outlive it.
 */
#include "scenes/start/title.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "scenes/kit/style.h"
#include "scenes/pet.h"
#include "scenes/start/logo.h"

namespace plumopal {
namespace {

/// Small enough for the plume to stay below the logo.
constexpr float kPlumoScale = 0.82f;

/// Keeps the whole stage in view across, whatever the window's shape.
class StageCamera : public Component {
  void OnFrame() override {
    Camera& camera = *Owner().Get<Camera>();
    const float halfWidth = std::tan(Radians(NodeNumber(Owner(), "horizontalFov")) / 2);
    // The width seen is fixed and the height gives way: 60 degrees across needs about 46.8 up and
    // down at 4:3, and 33.8 once the aspect reaches 1.9.
    camera.Settings().fieldOfView = Degrees(2 * std::atan(halfWidth / std::min(camera.Aspect(), kWidestAspect)));
  }

  /// A wider window sees more of the wings instead of cutting off the plume.
  static constexpr float kWidestAspect = 1.9f;
};

Animator& AddPerformer(Object& anchor) {
  Object& plumo = AddModel(anchor.AddChild("performer"), "Pet/plumo");
  // Scales the model alone; the stars hang on the anchor and keep their size.
  plumo.SetLocalScale(Vec3(kPlumoScale));
  CopyFur(plumo);
  plumo.Add<BlobShadow>({.caster = plumo.Find("hips"), .size = {1.25f, 1}, .restHeight = 0.25f});
  Animator& animator = Animate(plumo, "Animators/title_plumo");
  // Each event's text ends the path of the sound to play, so the two must share their names.
  animator.Events().Subscribe(animator, [](const std::string& beat) { SoundManager::PlaySfx("Sounds/Plumo/" + beat); });
  return animator;
}

void AddStarShower(Object& anchor) {
  Object& source = anchor.AddChild("stars");
  source.SetLocalPosition({0, 0.5f, -0.55f});
  // Nothing here calls Play, so the burst depends on playsOnEnable keeping its default.
  source.Add<ParticleSystem>({.texture = "Particles/star",
                              .burst = 44,
                              .shapeSize = Vec3(0.3f),
                              .direction = {0, 0.95f, -0.3f},
                              .spread = 65,
                              .life = {0.8f, 1.15f},
                              .speed = {3, 6.5f},
                              .gravity = 3,
                              .drag = 2,
                              .spin = {-200, 200},
                              .size = {0.12f, 0.28f},
                              .colors = {Palette::kButter, Palette::kCream, Color::Hex(0x8DF2DA), Color::Hex(0xFF86A6)},
                              .sizeOverLife = {0.3f, 1, 1, 0.8f, 0}});
}

}  // namespace

Stage AddStage(Object& scene) {
  Object& stage = AddModel(scene, "Rooms/stage");
  Object& view = stage.Find("cameraAnchor");
  view.Add<Camera>();
  view.Add<StageCamera>();
  Object& anchor = stage.Find("petAnchor");
  return {anchor, AddPerformer(anchor)};
}

Title AddTitle(Object& scene, bool isOpening) {
  const Stage stage = AddStage(scene);
  if (isOpening) AddStarShower(stage.petAnchor);

  Canvas& canvas = AddCanvas(scene, "Canvas");
  AddLogo(canvas, At(Anchor::Center, {0, 232}, {830, 200}), isOpening);
  ProgressBar& bar = AddProgressBar(canvas, "loadProgress", At(Anchor::Bottom, {0, 36}, {520, 48}), BarLook());
  return {.canvas = canvas, .loadProgress = bar, .plumo = stage.plumo};
}

}  // namespace plumopal
