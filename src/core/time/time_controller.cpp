/*
 * Runs each timer as a coroutine whose subscription either goes to the owner or is returned to the
 * caller.
 */
#include "core/time/time_controller.h"

#include "engine/time/routine.h"

namespace plumopal::TimeController {
namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

// The timer is taken by value so that the coroutine keeps its own copy across the wait.
Routine RunOnce(Timer timer) {
  co_await Seconds(timer.timeSpan);
  Call(timer.onStep);
  Call(timer.onCompleted);
}

Routine RunLooped(Timer timer) {
  while (true) {
    co_await Seconds(timer.timeSpan);
    if (timer.loopedWhile && !timer.loopedWhile()) break;
    Call(timer.onStep);
  }
  Call(timer.onCompleted);
}

}  // namespace

void SetTimer(Lifetime& owner, Timer timer) { owner.Keep(SetTimerDisposable(std::move(timer))); }

Subscription SetTimerDisposable(Timer timer) {
  // Must precede the move below, which empties `timer`. A one-shot timer with this flag steps
  // twice.
  if (timer.isDoStepImmediately) Call(timer.onStep);
  const auto run = timer.isLooped ? RunLooped : RunOnce;
  return StartRoutine(run(std::move(timer)));
}

}  // namespace plumopal::TimeController
