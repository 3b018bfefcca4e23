#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>

namespace plumopal {

namespace detail {

/// Where a started routine stands, shared by all the tasks that it is awaiting.
struct Strand {
  std::coroutine_handle<> current;  ///< The innermost task; null once the routine has finished.
  std::function<bool()> waitsFor;   ///< Empty when `current` can go on at once.
};

// Tasks hand over by returning to the scheduler and never resume each other, so no chain of awaits deepens the stack.
struct PromiseBase {
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept {
    strand->current = awaiter;
    return {};
  }
  void unhandled_exception() { throw; }

  Strand* strand = nullptr;
  std::coroutine_handle<> awaiter;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the awaiter resumes only after return_value or a throw.
  T TakeResult() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void TakeResult() {}
};

}  // namespace detail

/// A coroutine on the main thread. It does nothing until it is awaited or given to `StartRoutine`.
///
/// Write tasks as member or free functions that take their arguments by value: the captures of a coroutine lambda
/// dangle. Name an aggregate before passing it to an awaited call: g++ 12 frees such a temporary twice.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Task() {
    if (_handle) _handle.destroy();
  }

  /// Makes this the task that the strand runs next.
  void Enter(detail::Strand& strand) {
    _handle.promise().strand = &strand;
    _handle.promise().awaiter = std::exchange(strand.current, _handle);
  }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) {
    Enter(*awaiter.promise().strand);
  }
  T await_resume() { return _handle.promise().TakeResult(); }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
};

using Routine = Task<void>;

}  // namespace plumopal
