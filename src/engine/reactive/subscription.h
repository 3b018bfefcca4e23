#pragma once

#include <memory>
#include <vector>

namespace plumopal {

/// Keeps a listener, a timer or a routine going, and ends it when disposed, replaced or destroyed.
class [[nodiscard]] Subscription {
 public:
  /// What a subscription keeps going.
  class Source {
   public:
    virtual ~Source() = default;
    virtual void Cancel() = 0;
    virtual bool IsActive() const = 0;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Source> source) : _source(std::move(source)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Dispose(); }

  /// Safe from inside the callback that it ends.
  void Dispose();
  /// False once disposed, and once the source has finished by itself.
  bool IsActive() const { return _source && _source->IsActive(); }

 private:
  std::shared_ptr<Source> _source;
};

/// An owner of subscriptions: they all end when it does. Objects and components are lifetimes.
class Lifetime {
 public:
  /// A lifetime that has ended disposes the subscription at once.
  void Keep(Subscription subscription);
  void EndSubscriptions();

 private:
  std::vector<Subscription> _subscriptions;
  bool _ended = false;
};

}  // namespace plumopal
