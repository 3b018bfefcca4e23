#pragma once

#include <functional>

#include "engine/reactive/event.h"

namespace plumopal {

/// Holds callbacks back until its owner is ready.
class ReadyGate {
 public:
  /// Runs the callback now when the gate is open, else once when it opens, unless `waiter` has ended by then.
  /// Waiters and the listeners of `Opened` run in the order in which they asked. An empty callback is ignored.
  void Check(Lifetime& waiter, std::function<void()> callback) const {
    if (!callback) return;
    if (_isOpen) {
      callback();
    } else {
      _opened.SubscribeOnce(waiter, std::move(callback));
    }
  }

  void Open() {
    _isOpen = true;
    _opened.Raise();
  }

  bool IsOpen() const { return _isOpen; }
  const Event<>& Opened() const { return _opened; }

 private:
  bool _isOpen = false;
  Event<> _opened;
};

}  // namespace plumopal
