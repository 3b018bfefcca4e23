#pragma once

#include <functional>
#include <memory>

namespace plumopal {

/// Destroys the value of every `RunLocal`, the latest made first. The engine calls it when a run ends.
void ResetRunLocals();

namespace detail {
void AtEndOfRun(std::function<void()> reset);
}

/// A static that lasts for one run of the game, so that a process can quit the game and start it afresh.
/// Its value is made, as `T{}`, on first use. Main thread only.
template <class T>
class RunLocal {
 public:
  T& operator*() {
    if (!_value) {
      _value = std::make_unique<T>();
      detail::AtEndOfRun([this] { _value.reset(); });
    }
    return *_value;
  }
  T* operator->() { return &**this; }

 private:
  std::unique_ptr<T> _value;
};

}  // namespace plumopal
