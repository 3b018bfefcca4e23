/*
 * Plays the rally as a loop between frame updates and contacts. `_isPlayerSide` carries the state:
 * each racket contact flips it and picks the next point to fly to, and the frame update eases the
 * ball there and lets the mouse's racket react. When the out zone is hit, the same flag names the
 * scorer and, left as it is, sends the next serve to the other side. The scores reach the panel
 * through their subscriptions, which also check for the end of the match.
 */
#include "minigames/micro/tennis_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "core/model/game_model.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/tennis_ball.h"
#include "minigames/micro/tennis_fail_collider.h"
#include "minigames/micro/tennis_input_controller.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr float kServeZ = 0.63f;
constexpr float kBaselineZ = 1;
/// How far to either side of the middle a return may aim.
constexpr float kWidestReturn = 0.33f;
/// The degrees that the ball spins each frame.
constexpr float kSpin = 10;
/// The ball's way across the court, from side to side, as the mouse follows it.
constexpr float kFollowedWidth = 0.38f;
constexpr float kFollowEasing = 0.8f;
/// A missing mouse goes from 0.9 at the left of the court's full width to 0.1 at the right, which is never where the
/// ball goes unless it goes down the middle.
constexpr float kCourtHalfWidth = 0.8f;
// With the ball bound for x 0.33, the miss aims at about 0.34 of the racket's way, while following
// the ball there would need about 0.07.
constexpr float kMissFrom = 0.9f;
constexpr float kMissTo = 0.1f;
constexpr int kLastScore = 98;
constexpr int kJoyScore = 7;
constexpr float kJoy = 10;

}  // namespace

void TennisController::OnStart() {
  // A difficulty of 0.8 leaves the mouse a chance of 0.2 to miss.
  _AIFailChance = 1 - GameModel::Data().TennisDifficulty;
  Restart();
  _setup.ballScript->OnRacketCollision.Subscribe(*this, [this] { RacketHit(); });
  _setup.failCollider->OnCollision.Subscribe(*this, [this] { Point(); });
  _plumoScore.Subscribe(*this, [this](int score) {
    _setup.microgamesUI->plumoScore.Set(score);
    CheckMatchEnd(score);
    if (score % kJoyScore == 0) NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, kJoy);
  });
  _AIScore.Subscribe(*this, [this](int score) {
    _setup.microgamesUI->mouseScore.Set(score);
    CheckMatchEnd(score);
  });
}

void TennisController::CheckMatchEnd(int score) {
  if (score <= kLastScore) return;
  // Sets both scores to 0 from inside a score's own subscription; this does not loop, because 0
  // returns at the check above.
  Restart();
  _setup.audioSource->PlayOneShot(_setup.whistleSound);
}

void TennisController::Restart() {
  _plumoScore.Set(0);
  _AIScore.Set(0);
  ResetPositions();
}

void TennisController::ResetPositions() {
  UpdatePlayerRacket(0.5f);
  SetAIRacketPos(0.5f);
  _setup.ballObject->SetLocalPosition({});
  _ballTargetXPos = 0;
  _ballTargetZPos = _isPlayerSide ? -kServeZ : kServeZ;
  _AINeedFail = false;
  _isFeed = true;
  _ballHitCount = 0;
}

void TennisController::OnFrame() {
  UpdatePlayerRacket(_setup.inputController->TargetPlayerRacketPos());
  // The ball moves before the mouse's racket, which reads the ball's new x in the same frame.
  UpdateBallPosition();
  UpdateAIRacketPos();
}

void TennisController::UpdatePlayerRacket(float position) {
  _setup.playerRacketObject->MoveBetween(*_setup.playerRacketAnchor1, *_setup.playerRacketAnchor2, position);
}

void TennisController::SetAIRacketPos(float position) {
  _setup.AIRacketObject->MoveBetween(*_setup.AIRacketAnchor1, *_setup.AIRacketAnchor2, position);
}

void TennisController::UpdateBallPosition() {
  Object& ball = *_setup.ballObject;
  const float z = ball.LocalPosition().z;
  const Curve& curve = _isFeed ? _setup.ballYPosFirstCurve : _setup.ballYPosCurve;
  // The z is mirrored so that the curve's input grows towards the side the ball flies to: on the
  // way to the mouse, z -0.5 reads the curve at 0.5.
  const float y = curve.Evaluate(_isPlayerSide ? -z : z);
  Vec3 position =
      Lerp(ball.LocalPosition(), {_ballTargetXPos, y, _ballTargetZPos}, Time::Delta() * _setup.ballSpeedMultiplier);
  // Puts the height exactly on the curve; the eased value would lag behind it.
  position.y = y;
  ball.SetLocalPosition(position);
  Object& body = *_setup.ballChildObj;
  body.SetLocalRotation(body.LocalRotation() * AngleAxis(_isPlayerSide ? -kSpin : kSpin, kRight));
}

void TennisController::UpdateAIRacketPos() {
  const float x = _setup.ballObject->LocalPosition().x;
  float target = 0;
  float easing = kFollowEasing;
  if (_AINeedFail) {
    const float across = (_ballTargetXPos + kCourtHalfWidth) / (2 * kCourtHalfWidth);
    target = Clamp01(kMissFrom + across * (kMissTo - kMissFrom));
    // A small share per frame, about 0.017 at 60 frames a second against 0.8 when following, so
    // the racket only drifts towards its wrong place.
    easing = Time::Delta();
  } else {
    // The racket's way runs against x: -0.38 gives 1, the middle 0.5 and 0.38 gives 0.
    target = 1 + (x + kFollowedWidth) / (-2 * kFollowedWidth);
  }
  _currentAIRocketPosTarget = Lerp(_currentAIRocketPosTarget, target, easing);
  SetAIRacketPos(_currentAIRocketPosTarget);
}

void TennisController::RacketHit() {
  // The serve and its return both fly on the first curve; the second hit switches to the rally's
  // curve.
  if (++_ballHitCount == 2) _isFeed = false;
  _isPlayerSide = !_isPlayerSide;
  _ballTargetZPos = _isPlayerSide ? -kBaselineZ : kBaselineZ;
  _ballTargetXPos = Random::Shared().Range(-kWidestReturn, kWidestReturn);
  // Decided once, as the ball leaves the pet's racket.
  _AINeedFail = _isPlayerSide && Random::Shared().Value() <= _AIFailChance;
}

void TennisController::Point() {
  if (_isPlayerSide) {
    _plumoScore.Set(_plumoScore.Value() + 1);
  } else {
    _AIScore.Set(_AIScore.Value() + 1);
  }
  // When the point has ended the match, `Restart` has already done this, and doing it again
  // changes nothing.
  ResetPositions();
}

}  // namespace plumopal
