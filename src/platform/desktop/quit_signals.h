#pragma once

#include <functional>
#include <thread>

namespace plumopal::platform {

/// While it lives, SIGINT and SIGTERM call `onSignal` on a thread of its own instead of ending the program.
/// One at a time.
class QuitSignals {
 public:
  explicit QuitSignals(std::function<void()> onSignal);
  ~QuitSignals();

 private:
  std::jthread _listener;
};

}  // namespace plumopal::platform
