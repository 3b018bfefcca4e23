#pragma once

#include "drive/driver.h"

namespace plumopal::test {

/// Plays the block breaker by pointer.
class BlockBreakerBot {
 public:
  explicit BlockBreakerBot(drive::Driver& player) : _player(player) {}

  /// Aims and lets go. The height goes from -1 at the bottom of the screen to 1 at the top.
  void Launch(float height);
  /// Runs one frame with the finger down at that height.
  void Hold(float height);
  /// Runs one frame of its best play.
  void Play();
  /// Launches, and keeps the paddle out of the ball's way until a life is gone.
  void LoseLife();
  void LetGo();

 private:
  drive::Driver& _player;
  bool _isDown = false;
};

}  // namespace plumopal::test
