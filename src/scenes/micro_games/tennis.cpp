#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "core/audio/sound_manager.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/tennis_audio.h"
#include "minigames/micro/tennis_ball.h"
#include "minigames/micro/tennis_controller.h"
#include "minigames/micro/tennis_fail_collider.h"
#include "minigames/micro/tennis_input_controller.h"
#include "scenes/micro_games/micro_games.h"

namespace plumopal {
namespace {

// In the court's units, of 1.6 m: the rackets stand at z 0.5 and -0.5, and the ball's centre is 0.028 from its face.
constexpr float kRacketLine = 0.5f;
constexpr float kRacketHeight = 0.125f;
constexpr float kBallRadius = 0.028f;
/// The ball flies a little faster than the rules' own pace.
constexpr float kBallSpeed = 1.4f;

Collider& AsTrigger(Object& node) {
  Collider& collider = *node.Get<Collider>();
  collider.SetTrigger(true);
  return collider;
}

/// A thin trigger on the court's face, which the ball touches where it bounces.
void AddBounceZone(Object& court) {
  Object& zone = court.AddChild("bounceZone");
  zone.Add<BoxCollider>({.center = {0, -0.05f, 0}, .size = {1.2f, 0.11f, 2.2f}, .isTrigger = true});
}

/// The mouse hops up at its own points and droops at the pet's.
void AddMouseMoods(Object& mouse, const MicroGamesUI& panel) {
  Animator& moods = Animate(mouse, "Animators/MicroGames/mouse");
  OnPoint(panel.mouseScore, moods, [&moods] { moods.SetTrigger("Cheer"); });
  OnPoint(panel.plumoScore, moods, [&moods] { moods.SetTrigger("Droop"); });
}

}  // namespace

void AddTennis(Object& tennis, MicroGamesUI& panel) {
  Object& court = tennis.Find("court");
  Object& ball = court.Find("ball");
  ball.Add<RigidBody>({.useGravity = false, .isKinematic = true});
  // On the court's face, which is the court's own height, so that the eye can tell where the ball will land.
  court.AddChild("ballShadow")
      .Add<BlobShadow>({.caster = ball, .size = Vec2(0.08f), .restHeight = kBallRadius, .fadeHeight = 0.5f});
  AsTrigger(court.Find("outNear"));
  AsTrigger(court.Find("outFar"));
  AddBounceZone(court);
  ball.Add<TennisAudio>({
      .audioSource = SoundManager::AddEffectSource(ball),
      .audio = {MicroGameSound("bounce_1"), MicroGameSound("bounce_2"), MicroGameSound("bounce_3")},
  });
  AddMouseMoods(court.Find("mouse"), panel);
  AddSwipeHint(tennis, 380, "swiping_hand");
  tennis.Add<TennisController>({
      .playerRacketObject = &AsTrigger(court.Find(TennisBall::kPlayerRacket)).Owner(),
      .AIRacketObject = &AsTrigger(court.Find(TennisBall::kAIRacket)).Owner(),
      .ballObject = ball,
      .ballChildObj = ball.Find("ballBody"),
      .ballScript = ball.Add<TennisBall>(),
      .failCollider = court.Find("failCollider").Add<TennisFailCollider>(),
      // Heights over the way to the receiving side, which is at 1: up from the racket, over the net, a bounce beyond
      // the service line and up again to the other racket.
      .ballYPosCurve = {Curve::Key{.at = -1, .value = kRacketHeight},
                        {.at = -kRacketLine, .value = kRacketHeight},
                        {.at = -0.1f, .value = 0.22f, .ease = Ease::Out},
                        {.at = 0.25f, .value = kBallRadius, .ease = Ease::In},
                        {.at = kRacketLine, .value = kRacketHeight, .ease = Ease::Out},
                        {.at = 1, .value = 0.17f, .ease = Ease::Out}},
      // A serve starts high over the net, and its return flies higher than the rally that follows.
      .ballYPosFirstCurve = {Curve::Key{.at = -1, .value = kRacketHeight},
                             {.at = -kRacketLine, .value = 0.14f},
                             {.at = -0.15f, .value = 0.27f, .ease = Ease::Out},
                             {.at = 0, .value = 0.27f},
                             {.at = 0.25f, .value = kBallRadius, .ease = Ease::In},
                             {.at = kRacketLine, .value = 0.14f, .ease = Ease::Out},
                             {.at = 1, .value = 0.18f, .ease = Ease::Out}},
      .microgamesUI = panel,
      .playerRacketAnchor1 = court.Find("playerRacketAnchor1"),
      .playerRacketAnchor2 = court.Find("playerRacketAnchor2"),
      .AIRacketAnchor1 = court.Find("AIRacketAnchor1"),
      .AIRacketAnchor2 = court.Find("AIRacketAnchor2"),
      .audioSource = SoundManager::AddEffectSource(tennis),
      .whistleSound = MicroGameSound("whistle"),
      .inputController = tennis.Add<TennisInputController>({}),
      .ballSpeedMultiplier = kBallSpeed,
  });
}

}  // namespace plumopal
