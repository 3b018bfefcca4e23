/*
 * Moves the blaster, the target and the dart each frame, and lets contacts with the zones decide
 * how a shot ends. A dart goes from loaded to flying in `Shoot`, and a contact ends the flight and
 * starts the reload timer. Two flags hold that state; both are false during the reload, which is
 * why lifting the finger then fires nothing. The score feeds back into the target's pace and is
 * passed on to the panel.
 */
#include "minigames/micro/shooter_controller.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/shooter_input_controller.h"
#include "minigames/micro/shooter_target_collider.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr float kTargetLeft = -0.65f;
constexpr float kTargetRight = 0.75f;
/// A little short of the ends, where the target turns.
constexpr float kTurnLeft = -0.64f;
// The target is clamped to its ends and cannot pass them, so the strict comparison in `MoveTarget`
// needs this margin to come true.
constexpr float kTurnRight = 0.74f;
constexpr float kSlowest = 0.1f;
constexpr float kFastest = 2;
/// The score at which the target slides a metre a second.
constexpr float kScorePerSpeed = 1000;
constexpr float kSpeedEasing = 0.2f;
constexpr float kBulletEasing = 6;
constexpr float kReloadSeconds = 2;
constexpr int kJoyScore = 500;
constexpr float kJoy = 10;
/// The dart lies along its x, so this points it where the blaster's yaw points.
constexpr float kDartYaw = -90;

void SetLocalX(Object& object, float x) {
  Vec3 position = object.LocalPosition();
  position.x = x;
  object.SetLocalPosition(position);
}

/// Out of the zones' way at once: until the end of the frame they would still meet it, and a dart stuck in the target
/// would score again as the game is shown once more.
void Discard(const Ref<Object>& dart) {
  if (!dart) return;
  dart->SetActive(false);
  dart->Destroy();
}

}  // namespace

void ShooterController::OnStart() {
  Restart();
  _setup.inputController->OnFingerUp.Subscribe(*this, [this] { Shoot(); });
  for (const auto& [zone, score] :
       {std::pair{_setup.collider100, 100}, {_setup.collider50, 50}, {_setup.collider10, 10}}) {
    zone->OnContact.Subscribe(*this, [this, score] { TargetHitted(score); });
  }
  _setup.colliderFail->OnContact.Subscribe(*this, [this] { FailColliderHitted(); });
  _shooterScore.Subscribe(*this, [this](int score) {
    _setup.microgamesUI->plumoScore.Set(score);
    if (score % kJoyScore == 0) NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, kJoy);
  });
  // Placed here and not in `Restart`, so a later showing finds the target where it was left.
  SetLocalX(*_setup.targetObject, kTargetLeft);
  _moveTargetLeft = false;
}

void ShooterController::Restart() {
  _speedMultiplier = kSlowest;
  _setup.inputController->SetGunXPosition(0.5f);
  _bulletTargetPosition = _setup.bulletAnchor->Position();
  _isBulletShoted = false;
  _shooterScore.Set(0);
  // A reload still pending from the last round would put a second dart on the blaster after the
  // one loaded below.
  _reload = {};
  Discard(_lastBulletObj);
  Discard(_bulletObject);
  LoadBullet();
}

void ShooterController::LoadBullet() {
  // As a child of the blaster the dart swings with it until `Shoot` moves it to this component's
  // object.
  Object& bullet = _setup.gunObject->AddChild("bullet", _setup.bullet);
  bullet.MoveTo(*_setup.bulletAnchor);
  _bulletObject = bullet;
  _isBulletLoaded = true;
}

void ShooterController::OnFrame() {
  _setup.gunObject->MoveBetween(*_setup.gunAnchor1, *_setup.gunAnchor2, _setup.inputController->GunXPosition());
  MoveTarget();
  FlyBullet();
}

void ShooterController::MoveTarget() {
  // A score of 500 gives 0.5; below 100 the pace stays at 0.1, and from 2000 on it stays at 2.
  const float pace = std::clamp(static_cast<float>(_shooterScore.Value()) / kScorePerSpeed, kSlowest, kFastest);
  _speedMultiplier = Lerp(_speedMultiplier, pace, kSpeedEasing);
  Object& target = *_setup.targetObject;
  const float x = target.LocalPosition().x;
  const float goal = _moveTargetLeft ? kTargetLeft : kTargetRight;
  const float step = Time::Delta() * _speedMultiplier;
  // The step is cut to what is left of the way: at 0.745 with a step of 0.02, the target moves
  // 0.005 and stops at 0.75.
  SetLocalX(target, x + std::clamp(goal - x, -step, step));
  if (target.LocalPosition().x < kTurnLeft) _moveTargetLeft = false;
  if (target.LocalPosition().x > kTurnRight) _moveTargetLeft = true;
}

void ShooterController::FlyBullet() {
  if (!IsBulletFlying()) return;
  Object& bullet = *_bulletObject;
  // Covers a share of the remaining way, so the dart starts fast and slows: at 60 frames a second
  // it is 6 / 60, a tenth per frame.
  bullet.SetPosition(Lerp(bullet.Position(), _bulletTargetPosition, Time::Delta() * kBulletEasing));
  Vec3 position = bullet.LocalPosition();
  position.y += _setup.bulletPosCurve.Evaluate(position.z);
  bullet.SetLocalPosition(position);
  const Vec3 angles = ToEuler(bullet.Rotation());
  const float gunYaw = ToEuler(_setup.gunObject->Rotation()).y;
  bullet.SetRotation(FromEuler({angles.x + _setup.bulletRotCurve.Evaluate(position.z), gunYaw + kDartYaw, angles.z}));
}

void ShooterController::Shoot() {
  if (IsBulletFlying() || !_isBulletLoaded) return;
  Discard(_lastBulletObj);
  _setup.audioSource->PlayOneShot(_setup.shootSound);
  // The aim is fixed at the moment of the shot; swinging the blaster afterwards does not move the
  // point the dart flies to.
  _bulletTargetPosition = _setup.aimAnchor->Position();
  _bulletObject->SetParent(Owner());
  _isBulletShoted = true;
  _isBulletLoaded = false;
}

void ShooterController::TargetHitted(int score) {
  // The first contact ends the flight and sticks the dart; further zones skip this block and only
  // add their score. A dart that meets all three zones earns 10 + 50 + 100 = 160.
  if (IsBulletFlying()) {
    _isBulletShoted = false;
    _lastBulletObj = _bulletObject;
    Object& bullet = *_lastBulletObj;
    bullet.SetParent(*_setup.targetObject);
    // Straight into the face, with its cup on it.
    bullet.SetLocalRotation(FromEuler({0, kDartYaw, 0}));
    Vec3 position = bullet.LocalPosition();
    position.z = 0;
    bullet.SetLocalPosition(position);
    _setup.audioSource->PlayOneShot(_setup.hitSound);
    ReloadSoon();
  }
  _shooterScore.Set(_shooterScore.Value() + score);
}

void ShooterController::FailColliderHitted() {
  if (!IsBulletFlying()) return;
  _isBulletShoted = false;
  _lastBulletObj = _bulletObject;
  Discard(_lastBulletObj);
  ReloadSoon();
}

void ShooterController::ReloadSoon() {
  // The handle is kept so that `Restart` and `OnDisable` can drop the pending load.
  _reload = CallAfter(kReloadSeconds, [this] { LoadBullet(); });
}

}  // namespace plumopal
