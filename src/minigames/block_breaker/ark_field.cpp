/*
 * Keeps the boxes, balls, bonuses and paddle in play, spawns them from templates and applies
 * pause, fire and magnet to them. A level is built by `Clear`, `SetupBricks` and `SetupPaddle` in
 * that order; `SetupPaddle` alone leaves the boxes standing. The two timers do double duty: they
 * end fire and magnet, and their being active tells whether the effect is on.
 */
#include "minigames/block_breaker/ark_field.h"

#include <utility>

#include "engine/time/timers.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/ark_game_levels.h"
#include "minigames/block_breaker/ball.h"
#include "minigames/block_breaker/bonus.h"
#include "minigames/block_breaker/box.h"
#include "minigames/block_breaker/canon.h"
#include "minigames/block_breaker/paddle.h"

namespace plumopal {
namespace {

/// Switched off at once, so that it touches nothing in the physics steps that this frame still has.
void Discard(const Component& piece) {
  piece.Owner().SetActive(false);
  piece.Owner().Destroy();
}

template <class Piece>
void Discard(std::vector<Ref<Piece>>& pool, Piece& piece) {
  std::erase(pool, Ref<Piece>(piece));
  Discard(piece);
}

template <class Piece>
void DiscardAll(std::vector<Ref<Piece>>& pool) {
  // The pool is emptied before the first piece goes, so code that runs meanwhile finds no
  // half-removed pieces in it.
  for (const Ref<Piece>& piece : std::exchange(pool, {})) Discard(*piece);
}

}  // namespace

void ArkField::Clear() {
  DiscardAll(_boxesPool);
  RemovePaddle();
}

void ArkField::SetupBricks(const ArkGameLevel& level) {
  for (std::size_t i = 0; i < level.row.size(); ++i) {
    for (std::size_t j = 0; j < level.row[i].cell.size(); ++j) {
      const auto type = Box::TypeNamed(level.row[i].cell[j]);
      // The skipped cell still counts in `j`, so it leaves a gap one box wide.
      if (!type) continue;
      // With offsets of 1.5 and 0.8, the box at row 1, column 2 lies 3 along x and -0.8 along z
      // from the first.
      const Vec3 offset = Vec3(j, 0, i) * Vec3(_parts.horizontalBoxOffset, 0, -_parts.verticalBoxOffset);
      const Template& look = Box::IsStrong(*type) ? _parts.metalBox : _parts.woodBox;
      _boxesPool.emplace_back(ArkEffects::Spawn("box", look, _parts.initialBoxPosition + offset).Get<Box>())
          ->SetType(*type);
    }
  }
}

void ArkField::SetupPaddle() {
  RemovePaddle();
  Object& paddle = ArkEffects::Spawn("paddle", _parts.paddle, {});
  _clonePaddle = paddle.Get<Paddle>();
  _ballsPool.emplace_back(paddle.Find("Ball").Get<Ball>());
}

void ArkField::RemovePaddle() {
  // Balls in play hang on the scene and not on the paddle, so they would outlive it if they were
  // not discarded here.
  DiscardAll(_ballsPool);
  DiscardAll(_bonusPool);
  _magnetTimer.Dispose();
  _fireTimer.Dispose();
  // Disposing of the timer drops its callback too, so without this call boxes that outlast the
  // paddle would stay triggers. The magnet needs no such step, as it goes with the paddle and the
  // balls.
  SetFire(false);
  if (_clonePaddle) Discard(*std::exchange(_clonePaddle, nullptr));
}

void ArkField::SpawnBalls() {
  if (_ballsPool.empty()) return;
  const Vec3 first = _ballsPool.front()->Owner().Position();
  // Away from the walls that are near.
  const float side = first.x > 2 ? -1 : 1;
  // A first ball at x 3 and z 13 gives the force (-100, 0, -50) and puts the new ball at x 2.8.
  const Vec3 force{side * 100, 0, first.z > 12 ? -50 : 100};
  Ball& ball = *ArkEffects::Spawn("Ball", _parts.ball, first + kRight * (side * 0.2f)).Get<Ball>();
  ball.RunBall(force);
  ball.FireBall(_fireTimer.IsActive());
  // After `RunBall`, so that the stop stores the launch velocity for `StartBall` to restore.
  if (_isPaused) ball.StopBall();
  _ballsPool.emplace_back(ball);
}

void ArkField::SpawnBonus(const Template& bonus, const Vec3& position) {
  _bonusPool.emplace_back(ArkEffects::Spawn("bonus", bonus, position).Get<Bonus>());
  // Bullets fly on during a pause.
  if (_isPaused) _bonusPool.back()->StopBonus();
}

void ArkField::Remove(Box& box) { Discard(_boxesPool, box); }
void ArkField::Remove(Ball& ball) { Discard(_ballsPool, ball); }
void ArkField::Remove(Bonus& bonus) { Discard(_bonusPool, bonus); }

void ArkField::GamePause(bool isPaused) {
  _isPaused = isPaused;
  for (const Ref<Ball>& ball : _ballsPool) isPaused ? ball->StopBall() : ball->StartBall();
  for (const Ref<Bonus>& bonus : _bonusPool) isPaused ? bonus->StopBonus() : bonus->StartBonus();
  if (!_clonePaddle) return;
  _clonePaddle->CanMove(!isPaused);
  _clonePaddle->Owner().GetInChildren<Canon>()->SetAnimationSpeed(isPaused ? 0 : 1);
}

void ArkField::EnableFireball(float seconds) {
  if (_fireTimer.IsActive()) return;
  SetFire(true);
  _fireTimer = CallAfter(seconds, [this] { SetFire(false); });
}

// As triggers the boxes no longer make a ball bounce, so a burning ball flies on through them.
void ArkField::SetFire(bool isOn) {
  for (const Ref<Box>& box : _boxesPool) box->IsTrigger(isOn);
  for (const Ref<Ball>& ball : _ballsPool) ball->FireBall(isOn);
}

void ArkField::EnableMagnetBall(float seconds) {
  if (BallIsMagnet()) return;
  SetMagnet(true);
  ArkEffects::Show(_parts.magnetShowingParticles, _clonePaddle->Owner().Position() + kUp * 0.2f, 1);
  _magnetTimer = CallAfter(seconds, [this] { SetMagnet(false); });
}

void ArkField::SetMagnet(bool isOn) {
  // Needs a paddle. `RemovePaddle` disposes of the magnet's timer before it lets the paddle go, so
  // the delayed call does not come too late.
  _clonePaddle->Owner().Find("Magnet").SetActive(isOn);
  for (const Ref<Ball>& ball : _ballsPool) ball->SetMagnet(isOn);
}

}  // namespace plumopal
