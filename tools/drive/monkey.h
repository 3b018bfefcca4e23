#pragma once

namespace plumopal::drive {

class Driver;

/// Plays at random for at least that many seconds of frames: taps, drags, waits and trips to the background.
void PlayAtRandom(Driver& driver, double seconds);

}  // namespace plumopal::drive
