/*
 * Runs timers through the engine's clock and compares the order of their callbacks as a string of
 * letters.
 */
#include "core/time/time_controller.h"

#include <string>

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

class TimeControllerTest : public EngineTest {
 protected:
  /// Notes an "s" for each step and a "c" for the completion.
  Subscription Start(Timer timer) {
    timer.onStep = [this] { calls += 's'; };
    timer.onCompleted = [this] { calls += 'c'; };
    return TimeController::SetTimerDisposable(std::move(timer));
  }

  std::string calls;
};

TEST_F(TimeControllerTest, AOneShotWaitsInGameTimeAndIsSilentOnceDisposed) {
  const Subscription kept = Start({.timeSpan = 3});
  Subscription disposed = Start({.timeSpan = 3});
  RunSeconds(2.5);
  disposed.Dispose();
  // At scale 0 the five seconds do not count: 2.5 + 0.6 = 3.1 passes the three-second mark.
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(calls, "");
  Time::SetScale(1);
  RunSeconds(0.6);
  EXPECT_EQ(calls, "sc");
}

TEST_F(TimeControllerTest, ALoopAsksItsConditionBeforeEveryStepButTheImmediateOne) {
  bool goesOn = false;
  // The immediate step comes although the condition is false. Two more follow in 2.5 seconds, then
  // the false condition completes the loop without a step.
  const Subscription loop = Start(
      {.timeSpan = 1, .isLooped = true, .loopedWhile = [&goesOn] { return goesOn; }, .isDoStepImmediately = true});
  EXPECT_EQ(calls, "s");
  goesOn = true;
  RunSeconds(2.5);
  goesOn = false;
  RunSeconds(3);
  EXPECT_EQ(calls, "sssc");
}

}  // namespace
}  // namespace plumopal::test
