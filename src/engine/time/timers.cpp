/*
 * Builds timers out of routines, so ResumeRoutines drives them and disposing the subscription
 * stops them.
 */
#include "engine/time/timers.h"

#include "engine/time/routine.h"

namespace plumopal {
namespace {

Routine Delayed(float delay, std::function<void()> call) {
  co_await Seconds(delay);
  call();
}

Routine Repeating(float delay, float period, std::function<void()> call) {
  co_await Seconds(delay);
  // Has no end of its own and runs until it is cancelled.
  while (true) {
    call();
    // Counts from the frame of the call, so lateness is not made up: a period of 0.1 with frames
    // of 0.03 calls every 0.12.
    co_await Seconds(period);
  }
}

}  // namespace

void CallAfter(Lifetime& owner, float delay, std::function<void()> call) {
  owner.Keep(CallAfter(delay, std::move(call)));
}

Subscription CallAfter(float delay, std::function<void()> call) {
  return StartRoutine(Delayed(delay, std::move(call)));
}

void CallRepeating(Lifetime& owner, float delay, float period, std::function<void()> call) {
  owner.Keep(CallRepeating(delay, period, std::move(call)));
}

Subscription CallRepeating(float delay, float period, std::function<void()> call) {
  return StartRoutine(Repeating(delay, period, std::move(call)));
}

}  // namespace plumopal
