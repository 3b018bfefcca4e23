#include "minigames/block_breaker/ball.h"

#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/ark_game_manager.h"
#include "minigames/block_breaker/paddle.h"

namespace plumopal {
namespace {

constexpr float kLeastSpeedAlong = 0.5f;
constexpr float kLeastSpeedAcross = 0.3f;
constexpr float kMiddleZ = 10;
/// Within this of the middle line the ball may fly straight.
constexpr float kStraightLane = 0.5f;

}  // namespace

void Ball::OnCreate() {
  _parts.rb->CollisionEntered().Subscribe(*this, [this](Collider& other) { Collide(other); });
  _parts.rb->TriggerEntered().Subscribe(*this, [this](Collider& other) {
    if (other.Owner().Name() != "DeadZone") return;
    ArkGameManager::Instance().DestroyBall(*this);
    ArkGameManager::Instance().LoseLife();
  });
}

void Ball::RunBall(const Vec3& force) {
  Owner().SetParent(World::Current().Scene());
  _isInPlay = true;
  _parts.rb->SetKinematic(false);
  // As an impulse, so that the correction sees where the ball is heading and a pause cannot lose the push.
  _parts.rb->AddImpulse(force * Time::kPhysicsStep);
}

void Ball::StopBall() {
  if (std::exchange(_ballStopped, true)) return;
  _velocity = _parts.rb->Velocity();
  // A body that merely slept would be woken by whatever it touches.
  _parts.rb->SetKinematic(true);
}

void Ball::StartBall() {
  if (!std::exchange(_ballStopped, false)) return;
  _parts.rb->SetKinematic(!_isInPlay);
  _parts.rb->SetVelocity(_velocity);
}

void Ball::FireBall(bool isOn) {
  _parts.plain->SetActive(!isOn);
  _parts.fire->SetActive(isOn);
}

void Ball::OnPhysicsStep() {
  if (_isInPlay && !_ballStopped) Correct();
}

void Ball::Correct() {
  const Vec3 position = Owner().Position();
  const float nudge = _parts.ballCorrection * Time::kPhysicsStep;
  Vec3 velocity = _parts.rb->Velocity();
  if (std::abs(velocity.z) < kLeastSpeedAlong) velocity.z += position.z > kMiddleZ ? -nudge : nudge;
  if (std::abs(velocity.x) < kLeastSpeedAcross) {
    if (position.x >= kStraightLane) velocity.x -= nudge;
    if (position.x < -kStraightLane) velocity.x += nudge;
  }
  _parts.rb->SetVelocity(Normalized(velocity) * kSpeed);
}

void Ball::Collide(const Collider& other) {
  const std::string& name = other.Owner().Name();
  if (name == "Stone" || name == "WallColliders") ArkEffects::PlayAny("bounce");
  if (name == "Stone" && _isMagnet) StickTo(other.Owner().GetInParents<Paddle>()->Owner());
}

/// In front of the paddle wherever it touched, so that the next launch is never blocked.
void Ball::StickTo(Object& paddle) {
  _isInPlay = false;
  _parts.rb->SetKinematic(true);
  Owner().SetParent(paddle);
  Owner().SetLocalPosition({Owner().LocalPosition().x, 0, kSeat});
}

}  // namespace plumopal
