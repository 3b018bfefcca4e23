/*
 * Reads the pointer once a frame and turns its height on the screen into either movement or aim.
 * While some ball still waits, holding sets the angle and letting go launches through
 * ArkGameManager; once all are in play, the same hold slides the paddle. Size changes also change
 * how far it may slide.
 */
#include "minigames/block_breaker/paddle.h"

#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/hit_test.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/ark_game_manager.h"

namespace plumopal {
namespace {

// What the screen's upper edge stands for; the lower edge is the negative.
constexpr float kEdgePosition = 3.5f;
constexpr float kEdgeDegrees = 75;
constexpr float kEdgeRadians = 1.6f;

constexpr float kSteepestAim = 65;
constexpr float kLaunchForce = 300;
constexpr float kHeight = 0.1f;
constexpr float kLeastAudibleMove = 0.02f;

}  // namespace

void Paddle::OnCreate() {
  const float aspect = Camera::Main()->Aspect();
  for (const AspectPosition& place : _parts.apectZPositions) {
    // Ranges include their start and exclude their end, and the first match wins. If none fits,
    // paddle and frames stay where the scene put them.
    if (aspect < place.aspectFrom || aspect >= place.aspectTo) continue;
    Owner().SetPosition({0, kHeight, place.PaddleZPosition});
    _parts.frames->SetPosition({0, 0, place.PaddleZPosition});
    return;
  }
}

void Paddle::CanMove(bool canMove) {
  _canMove = canMove;
  // Forgets a touch from before the switch, so its release cannot launch a ball.
  _wasTouched = false;
}

void Paddle::MakeStoneLong() {
  ArkEffects::Play("larger");
  _parts.stoneAnimator->SetTrigger("longer");
  Resize(EPaddleSize::LONG, 2, 1.75f);
}

void Paddle::MakeStoneShort() {
  ArkEffects::Play("smaller");
  _parts.stoneAnimator->SetTrigger("shorter");
  Resize(EPaddleSize::SHORT, 0.5f, 2.8f);
}

// The reach shrinks as the stone grows: 0.7 * scale + maxPos is 3.15 for both sizes, and also for
// the starting 2.45 at scale 1. A new size needs a matching pair.
void Paddle::Resize(EPaddleSize size, float scale, float maxPos) {
  _size = size;
  _maxPos = maxPos;
  _parts.stone->SetLocalScale({scale, 1, 1});
  Vec3 position = Owner().Position();
  // A paddle that has just grown may stand beyond its new limit.
  position.x = std::clamp(position.x, -_maxPos, _maxPos);
  Owner().SetPosition(position);
}

void Paddle::OnFrame() {
  if (!_canMove) return;
  const ArkGameManager& game = ArkGameManager::Instance();
  const bool isTouched = Input::PointerHeld() && !IsPointerOverInterface();
  // The exchange comes first so that it runs every frame, whether or not the pointer was released.
  const bool isLetGo = std::exchange(_wasTouched, isTouched) && Input::PointerReleased();
  // From -1 at the bottom of the screen to 1 at the top.
  const float height = Input::PointerPosition().y * 2 / Camera::Main()->PixelSize().y - 1;

  if (game.IsAllBallsInPlay()) {
    if (isTouched) Follow(height);
  } else if (isTouched) {
    Aim(height);
  } else if (isLetGo) {
    Launch();
  }
  _parts.pointer->SetActive(!game.IsAllBallsInPlay());
}

void Paddle::Follow(float height) {
  Vec3 position = Owner().Position();
  // At 60 frames a second the default multiplier covers 18 / 60 = 0.3 of the remaining way per
  // frame. The starting limit of 2.45 is reached at height 0.7, before the finger gets to the
  // screen's edge.
  const float x =
      std::clamp(Lerp(position.x, height * kEdgePosition, _parts.lerpMultiplier * Time::Delta()), -_maxPos, _maxPos);
  if (std::abs(x - position.x) >= kLeastAudibleMove && !_parts.audioSource->IsPlaying()) _parts.audioSource->Play();
  position.x = x;
  Owner().SetPosition(position);
}

void Paddle::Aim(float height) {
  _pointerRotation = std::clamp(height * kEdgeDegrees, -kSteepestAim, kSteepestAim);
  _parts.pointer->SetLocalRotation(AngleAxis(_pointerRotation, kUp));
}

void Paddle::Launch() {
  // Aim does not run in the frame of the release, so this uses the last angle shown. An angle of 0
  // launches straight along z.
  const float angle = _pointerRotation / kEdgeDegrees * kEdgeRadians;
  ArkEffects::Play("launch");
  ArkGameManager::Instance().RunBalls(Vec3(std::sin(angle), 0, std::cos(angle)) * kLaunchForce);
}

}  // namespace plumopal
