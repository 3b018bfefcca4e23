#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/shooter_controller.h"
#include "minigames/micro/shooter_input_controller.h"
#include "minigames/micro/shooter_target_collider.h"
#include "scenes/kit/style.h"
#include "scenes/micro_games/micro_games.h"

namespace plumopal {
namespace {

/// Larger than life, so that a dart reads from across the room.
constexpr float kDartScale = 1.5f;
/// The cup's rim, where the dart's origin is.
constexpr float kCupRadius = 0.032f * kDartScale;

ShooterTargetCollider& AddZone(Object& node) {
  node.Get<Collider>()->SetTrigger(true);
  return node.Add<ShooterTargetCollider>();
}

/// A kinematic body, so that the zones' triggers hear it wherever the game puts it.
void BuildDart(Object& dart) {
  AddModel(dart, "MicroGames/dart").SetLocalScale(Vec3(kDartScale));
  dart.Add<RigidBody>({.useGravity = false, .isKinematic = true});
  dart.Add<SphereCollider>({.radius = kCupRadius});
}

/// Stars from the face of the target at each hit.
void Sparkle(Object& target, const MicroGamesUI& panel) {
  Object& burst = target.AddChild("sparkles");
  burst.SetLocalPosition({0, 0, 0.05f});
  ParticleSystem& stars = burst.Add<ParticleSystem>({.texture = "Particles/star",
                                                     .playsOnEnable = false,
                                                     .burst = 14,
                                                     .direction = kForward,
                                                     .spread = 80,
                                                     .life = {0.4f, 0.7f},
                                                     .speed = {1.2f, 2.2f},
                                                     .gravity = 3,
                                                     .spin = {-200, 200},
                                                     .size = {0.06f, 0.12f},
                                                     .colors = {Palette::kButter, Palette::kCream}});
  OnPoint(panel.plumoScore, stars, [&stars] { stars.Play(); });
}

}  // namespace

void AddShooter(Object& shooter, MicroGamesUI& panel) {
  Object& target = shooter.Find("targetObject");
  Object& gun = shooter.Find("gunObject");
  Sparkle(target, panel);
  AddSwipeHint(shooter, 300, "aiming_hand");
  shooter.Add<ShooterController>({
      // Rises over the first half of the flight and dips a little before the target, so that it hits where it aims.
      .bulletPosCurve = {{.at = 0.4f, .value = 0},
                         {.at = 1, .value = -0.005f},
                         {.at = 1.8f, .value = 0},
                         {.at = 2.5f, .value = 0.028f},
                         {.at = 3.3f, .value = 0.04f}},
      // A roll of about half a turn on the way, which keeps the fins turning.
      .bulletRotCurve = {{.at = 0.6f, .value = 0}, {.at = 1.6f, .value = 1}, {.at = 3.3f, .value = 4}},
      .gunObject = gun,
      .targetObject = target,
      .bullet = BuildDart,
      .gunAnchor1 = shooter.Find("gunAnchor1"),
      .gunAnchor2 = shooter.Find("gunAnchor2"),
      .bulletAnchor = gun.Find("bulletAnchor"),
      .aimAnchor = gun.Find("aimAnchor"),
      .collider100 = AddZone(target.Find("collider100")),
      .collider50 = AddZone(target.Find("collider50")),
      .collider10 = AddZone(target.Find("collider10")),
      .colliderFail = AddZone(shooter.Find("colliderFail")),
      .inputController = shooter.Add<ShooterInputController>({}),
      .microgamesUI = panel,
      .audioSource = SoundManager::AddEffectSource(shooter),
      .shootSound = MicroGameSound("shoot"),
      .hitSound = MicroGameSound("hit"),
  });
}

}  // namespace plumopal
