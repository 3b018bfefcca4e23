#pragma once

namespace plumopal::drive {

class Driver;

/// What a round of random play went through, in seconds.
struct RandomPlay {
  /// On the frame clock: the frames played, a return from the background counting as one frame of at most 1/3 s.
  double played = 0;
  /// On the wall clock while the game was in the background, which moves the needs and the crops but plays nothing.
  double away = 0;
};

/// Plays at random for at least that many seconds of frames: taps, drags, waits and trips to the background.
RandomPlay PlayAtRandom(Driver& driver, double seconds);

}  // namespace plumopal::drive
