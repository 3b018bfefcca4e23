#pragma once

#include <functional>
#include <tuple>

#include "engine/reactive/signal.h"

namespace plumopal {

/// Calls its listeners synchronously, in the order in which they subscribed. A listener may add and remove
/// listeners while it is called; one added then is first called by the next `Raise`.
/// A `const Event&` can be listened to but not raised.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(const Args&...)>;

  /// Listens until the owner ends.
  void Subscribe(Lifetime& owner, Listener listener) const { owner.Keep(Subscribe(std::move(listener))); }
  /// Listens until the result is disposed.
  Subscription Subscribe(Listener listener) const { return Connect(std::move(listener), false); }
  /// Listens to the next `Raise` only, unless the owner ends first.
  void SubscribeOnce(Lifetime& owner, Listener listener) const { owner.Keep(Connect(std::move(listener), true)); }

  void Raise(const Args&... args) {
    const Arguments arguments(args...);
    _signal.Emit(&arguments);
  }

  void RemoveAllListeners() { _signal.Clear(); }

 private:
  using Arguments = std::tuple<const Args&...>;

  Subscription Connect(Listener listener, bool once) const {
    auto unpack = [listener = std::move(listener)](const void* arguments) {
      std::apply(listener, *static_cast<const Arguments*>(arguments));
    };
    return _signal.Connect(std::move(unpack), once);
  }

  mutable Signal _signal;
};

}  // namespace plumopal
