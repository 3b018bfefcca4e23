#pragma once

#include "engine/base/run_local.h"
#include "engine/scene/object.h"

namespace plumopal {

/// The base of a component `T` of which there is one at a time.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  using Base::Base;

  /// Only while there is one.
  static T& Instance() { return *Slot(); }
  /// Null while there is none.
  static T* TryInstance() { return Slot().Get(); }

 protected:
  /// For `OnCreate`. The first to ask becomes the instance; a later one gets false and its object is destroyed.
  bool BecomeInstance() {
    if (Slot()) {
      this->Owner().Destroy();
      return false;
    }
    Slot() = static_cast<T*>(this);
    return true;
  }

  bool IsInstance() const { return TryInstance() == this; }

 private:
  // Only `T` derives from it, so that the instance is always a `T`.
  friend T;
  Singleton() = default;

  static Ref<T>& Slot() {
    static RunLocal<Ref<T>> instance;
    return *instance;
  }
};

}  // namespace plumopal
