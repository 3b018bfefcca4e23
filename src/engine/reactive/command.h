#pragma once

#include "engine/reactive/event.h"
#include "engine/reactive/observable.h"

namespace plumopal {

/// An event that anyone may ask for and that can be switched off.
template <class... Args>
class Command : private Event<Args...> {
 public:
  using Event<Args...>::Subscribe;

  /// Tells the listeners, unless `canExecute` is false. Returns whether it did.
  bool Execute(const Args&... args) {
    if (!canExecute.Value()) return false;
    this->Raise(args...);
    return true;
  }

  Observable<bool> canExecute{true};
};

}  // namespace plumopal
