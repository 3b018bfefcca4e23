/*
 * Checks routines, timers and workers by running a known number of frames and looking at what has
 * happened by then. The counts rest on 60 frames for a second of game time.
 */
#include "engine/time/routine.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/time/timers.h"
#include "engine/time/worker.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;
using RoutineTest = EngineTest;

Task<int> AtOnce(int value) { co_return value; }

Task<int> Later(int value) {
  co_await Seconds(1);
  co_return value;
}

Routine Sum(int& sum) {
  // These tasks finish without waiting; if each one resumed its caller in a nested call, this many
  // would overflow the stack.
  for (int i = 0; i < 200000; ++i) sum += co_await AtOnce(1);
  const int rest = co_await Later(5);
  sum += rest;
}

TEST_F(RoutineTest, AwaitsNestAndLongChainsDoNotDeepenTheStack) {
  int sum = 0;
  const Subscription routine = StartRoutine(Sum(sum));
  // One frame short of the second that the last task waits, so its 5 is not added yet.
  RunFrames(59);
  EXPECT_EQ(sum, 200000);
  RunFrames();
  EXPECT_EQ(sum, 200005);
  EXPECT_FALSE(routine.IsActive());
}

TEST_F(RoutineTest, TimersFollowGameTimeAndEndWithTheirOwner) {
  Object& owner = Scene().AddChild("owner");
  std::vector<std::int64_t> frames;
  CallRepeating(owner, 0.5f, 1, [&] { frames.push_back(Time::Frame()); });
  RunSeconds(2);
  Time::SetScale(0);
  RunSeconds(1);
  Time::SetScale(1);
  RunSeconds(1);
  owner.Destroy();
  RunSeconds(3);
  // The first call comes after 30 frames, the next 60 later. The stopped second takes 60 frames
  // without game time, so the call due in frame 150 comes in 210. The owner is gone before 270.
  EXPECT_THAT(frames, ElementsAre(30, 90, 210));
}

TEST_F(RoutineTest, ATimerMayReplaceItself) {
  int calls = 0;
  Subscription timer;
  // Assigning the new timer drops the one whose callback is running, yet the captured text is read
  // afterwards and must still exist. Its 100 and the new timer's 1000 are each added once.
  timer = CallRepeating(0, 0, [&, text = std::string(100, 'x')] {
    timer = CallAfter(1, [&] { calls += 1000; });
    calls += static_cast<int>(text.size());
  });
  RunSeconds(3);
  EXPECT_EQ(calls, 1100);
}

Routine NoteThreads(std::vector<std::thread::id>& threads) {
  const std::thread::id worker = co_await OnWorker<std::thread::id>(std::this_thread::get_id);
  threads = {worker, std::this_thread::get_id()};
}

TEST_F(RoutineTest, AWorkerContinuesOnTheMainThreadUnlessCancelled) {
  std::vector<std::thread::id> threads;
  std::vector<std::thread::id> cancelled;
  const Subscription routine = StartRoutine(NoteThreads(threads));
  // Cancelled before a frame has run, so its routine must not go on, even if the worker has done
  // the work.
  StartRoutine(NoteThreads(cancelled)).Dispose();
  while (AreWorkersBusy()) std::this_thread::yield();
  RunFrames();
  EXPECT_THAT(threads, ElementsAre(::testing::Ne(std::this_thread::get_id()), std::this_thread::get_id()));
  EXPECT_TRUE(cancelled.empty());
}

}  // namespace
}  // namespace plumopal::test
