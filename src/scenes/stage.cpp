/*
 * Builds a scene in which the pet stands on a stage and reacts to taps. Anchors in the stage model
 * say where the camera and the pet go. Tap zones on the pet's nodes share one animator and one
 * star emitter: a press plays the stars, then passes the zone and a random number to the animator
 * if it is idle. The events that come back from the animator name the voice clips to play.
 */
#include "scenes/stage.h"

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/model/add_model.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "core/audio/sound_manager.h"

namespace plumopal {
namespace {

/// In the order of the animator's "TapSource".
constexpr std::array kTapZones{"Head", "Body", "Arms", "Legs"};

class TapZone : public Component, public PointerHandler {
 public:
  TapZone(int zone, Animator& animator, ParticleSystem& stars) : _zone(zone), _animator(animator), _stars(stars) {}

  void OnPointerDown(const Press& /*press*/) override {
    _stars->Play();
    // The stars answer each press, but one that lands outside the idle state goes no further, so a
    // reaction is not restarted halfway.
    if (!_animator->IsInState("idle")) return;
    // Both numbers are set ahead of the trigger, so that they are in place when it is acted on.
    _animator->SetInt("TapSource", _zone);
    _animator->SetInt("Random", Random::Shared().Range(0, 2));
    _animator->SetTrigger("OnTap");
  }

 private:
  int _zone;
  Ref<Animator> _animator;
  Ref<ParticleSystem> _stars;
};

/// Keeps the whole stage in view across, whatever the window's shape.
class StageCamera : public Component {
  void OnFrame() override {
    Camera& camera = *Owner().Get<Camera>();
    const float halfWidth = std::tan(Radians(NodeNumber(Owner(), "horizontalFov")) / 2);
    // The horizontal angle is fixed and the vertical one follows: 60 degrees across gives about 36
    // at an aspect of 16:9, and 33.8 from 1.9 upwards.
    camera.Settings().fieldOfView = Degrees(2 * std::atan(halfWidth / std::min(camera.Aspect(), kWidestAspect)));
  }

  /// A wider window sees more of the wings instead of cutting off the plume.
  static constexpr float kWidestAspect = 1.9f;
};

ParticleSystem& AddStars(Object& parent) {
  Object& source = parent.AddChild("stars");
  source.SetLocalPosition({0, 0.9f, -0.2f});
  return source.Add<ParticleSystem>({.texture = "Particles/star",
                                     .playsOnEnable = false,
                                     .burst = 14,
                                     .shapeSize = Vec3(0.8f),
                                     .spread = 100,
                                     .life = {0.7f, 1.1f},
                                     .speed = {2, 3.5f},
                                     .gravity = 2.5f,
                                     .drag = 2,
                                     .spin = {-200, 200},
                                     .size = {0.12f, 0.24f},
                                     .colors = {Color::Hex(0xFFD05C), Color::Hex(0x8DF2DA), Color::Hex(0xFFF5E2)},
                                     .sizeOverLife = {0.3f, 1, 1, 0.8f, 0}});
}

void AddPerformer(Object& anchor) {
  Object& plumo = AddModel(anchor, "Pet/plumo");
  plumo.Add<BlobShadow>({.caster = plumo.Find("hips"), .size = {1.25f, 1}, .restHeight = 0.25f});
  Animator& animator = Animate(plumo, "Animators/stage_plumo");
  AudioSource& voice = plumo.Add<AudioSource>();
  // An event's text ends the clip's path, so a new event in the graph needs a clip of that name.
  animator.Events().Subscribe(voice, [&voice](const std::string& beat) {
    voice.PlayOneShot(Resources::Load<AudioClip>("Sounds/Plumo/" + beat));
  });

  ParticleSystem& stars = AddStars(anchor);
  // The index is what goes into "TapSource", from 0 for the head to 3 for the legs; several nodes
  // can share a zone.
  for (int zone = 0; zone < std::ssize(kTapZones); ++zone) {
    for (Object* shape : plumo.FindAll(kTapZones[zone])) shape->Add<TapZone>(zone, animator, stars);
  }
}

}  // namespace

void BuildStage(Object& scene) {
  Object& stage = AddModel(scene, "Rooms/stage");
  SoundManager::PlayMusic("Music/home");
  Object& view = stage.Find("cameraAnchor");
  view.Add<Camera>();
  view.Add<StageCamera>();
  AddPerformer(stage.Find("petAnchor"));
}

}  // namespace plumopal
