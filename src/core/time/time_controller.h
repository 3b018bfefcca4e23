#pragma once

#include <functional>

#include "engine/reactive/subscription.h"

namespace plumopal {

/// What a timer does, and when. Any of the functions may be left empty.
struct Timer {
  /// The delay of a one-shot timer or the period of a looped one, in seconds of game time.
  float timeSpan = 0;
  bool isLooped = false;
  /// Asked at each tick of a looped timer, before the step. The first "no" completes the timer.
  std::function<bool()> loopedWhile;
  std::function<void()> onStep;
  /// Runs when the timer ends by itself, never when it is stopped.
  std::function<void()> onCompleted;
  /// One more step, taken before the timer is set.
  bool isDoStepImmediately = false;
};

/// The game's timers. Each tick is measured from the one before, so a long frame never brings two at once.
namespace TimeController {

/// The timer lasts until its owner ends: for the whole run when that is a persistent component.
void SetTimer(Lifetime& owner, Timer timer);
/// The timer lasts until the result is disposed.
Subscription SetTimerDisposable(Timer timer);

}  // namespace TimeController
}  // namespace plumopal
