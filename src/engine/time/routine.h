#pragma once

#include <functional>

#include "engine/reactive/subscription.h"
#include "engine/time/task.h"
#include "engine/time/time.h"

namespace plumopal {

/// Runs the routine up to its first wait, and from then on a little each frame, until it or its owner ends.
void StartRoutine(Lifetime& owner, Routine routine);
/// The same, until it ends or the result is disposed.
Subscription StartRoutine(Routine routine);

/// Lets every routine and timer go on whose wait is over, in the order in which they were started. Once a frame.
void ResumeRoutines();

/// `co_await Until(condition)` tests the condition at once and then once a frame.
class [[nodiscard]] Until {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

  bool await_ready() const { return _condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) {
    awaiter.promise().strand->waitsFor = std::move(_condition);
  }
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

Until NextFrame();
/// Waits for the first later frame by which that much time has passed.
Until Seconds(float seconds, Time::Base base = Time::Base::Game);

}  // namespace plumopal
