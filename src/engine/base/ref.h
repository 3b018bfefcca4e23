#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace plumopal {

/// The base of whatever a `Ref` can point to.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable() = default;
  ~Referable() = default;

  /// Makes every `Ref` to this read as null from now on.
  void ExpireRefs() { _token.reset(); }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<const void> _token = std::make_shared<char>();
};

/// A pointer that owns nothing and reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
    if (target) _token = static_cast<const Referable*>(target)->_token;
  }

  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  T* Get() const { return _token.expired() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  T* operator->() const {
    T* target = Get();
    if (!target) throw std::logic_error("A null Ref was followed");
    return target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _token;
};

}  // namespace plumopal
