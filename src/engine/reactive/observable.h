#pragma once

#include <vector>

#include "engine/reactive/event.h"

namespace plumopal {

/// A value that tells its listeners what it is when they subscribe, and then of every change.
/// A `const Observable&` can be read and listened to but not set.
template <class T>
class Observable {
 public:
  using Listener = typename Event<T>::Listener;

  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  /// An equal value tells nobody.
  void Set(T value) {
    if (value != _value) Force(std::move(value));
  }

  /// Sets the value and tells the listeners even when it is the same.
  void Force(T value) {
    _value = value;
    _undelivered.push_back(std::move(value));
    // A change made by a listener waits its turn, so that every listener hears the changes in the same order.
    if (_undelivered.size() > 1) return;
    for (std::size_t i = 0; i < _undelivered.size(); ++i) _changed.Raise(T(_undelivered[i]));
    _undelivered.clear();
  }

  /// Listens until the owner ends.
  void Subscribe(Lifetime& owner, Listener listener) const { owner.Keep(Subscribe(std::move(listener))); }

  /// Listens until the result is disposed.
  Subscription Subscribe(Listener listener) const {
    Subscription subscription = _changed.Subscribe(listener);
    listener(T(_value));
    return subscription;
  }

  /// The changes alone, without the value at the time of subscribing.
  const Event<T>& Changed() const { return _changed; }

 private:
  T _value{};
  std::vector<T> _undelivered;
  Event<T> _changed;
};

}  // namespace plumopal
