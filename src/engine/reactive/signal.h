#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/subscription.h"

namespace plumopal {

/// The listener list behind every `Event`. It is untyped so that libsigc++ is compiled once, not in every file.
class Signal {
 public:
  using Slot = std::function<void(const void* arguments)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Connect(Slot slot, bool once);
  void Emit(const void* arguments);
  void Clear();

 private:
  struct Slots;
  std::shared_ptr<Slots> _slots;
};

}  // namespace plumopal
