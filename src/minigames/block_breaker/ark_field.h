#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

struct ArkGameLevel;
class Ball;
class Bonus;
class Box;
class Paddle;

/// The pieces that are on the block breaker's field, and what acts on all of them together.
/// The field lies in x and z, with the paddle at low z.
class ArkField {
 public:
  struct Setup {
    /// Of the first box of the first row. Columns go along x and rows along -z.
    Vec3 initialBoxPosition;
    float horizontalBoxOffset = 0;
    float verticalBoxOffset = 0;
    Template woodBox;
    Template metalBox;
    /// Has the children "Ball", "Canon" and "Magnet".
    Template paddle;
    Template ball;
    Template magnetShowingParticles;
  };

  explicit ArkField(Setup setup) : _parts(std::move(setup)) {}

  const std::vector<Ref<Box>>& Boxes() const { return _boxesPool; }
  const std::vector<Ref<Ball>>& Balls() const { return _ballsPool; }
  /// Null between levels.
  Paddle* ClonePaddle() const { return _clonePaddle.Get(); }

  void Clear();
  void SetupBricks(const ArkGameLevel& level);
  /// A new paddle with a waiting ball, in place of the old one with its balls and the falling bonuses.
  void SetupPaddle();
  /// One more ball, beside the first.
  void SpawnBalls();
  void SpawnBonus(const Template& bonus, const Vec3& position);
  void Remove(Box& box);
  void Remove(Ball& ball);
  void Remove(Bonus& bonus);

  void GamePause(bool isPaused);

  // Each of these two lasts that many seconds, or until the paddle is replaced, and is not prolonged.
  void EnableFireball(float seconds);
  void EnableMagnetBall(float seconds);
  bool BallIsMagnet() const { return _magnetTimer.IsActive(); }

 private:
  void RemovePaddle();
  void SetFire(bool isOn);
  void SetMagnet(bool isOn);

  Setup _parts;
  std::vector<Ref<Box>> _boxesPool;
  std::vector<Ref<Ball>> _ballsPool;
  std::vector<Ref<Bonus>> _bonusPool;
  Ref<Paddle> _clonePaddle;
  bool _isPaused = false;
  Subscription _fireTimer;
  Subscription _magnetTimer;
};

}  // namespace plumopal
