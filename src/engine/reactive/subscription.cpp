#include "engine/reactive/subscription.h"

#include <utility>

namespace plumopal {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  const Subscription replaced(std::exchange(_source, std::move(other._source)));
  return *this;
}

void Subscription::Dispose() {
  if (const std::shared_ptr<Source> source = std::move(_source)) source->Cancel();
}

void Lifetime::Keep(Subscription subscription) {
  if (_ended) return;
  // Dropping the finished ones before growing keeps an owner that lives for the whole run from piling them up.
  if (_subscriptions.size() == _subscriptions.capacity()) {
    std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept.IsActive(); });
  }
  _subscriptions.push_back(std::move(subscription));
}

void Lifetime::EndSubscriptions() {
  _ended = true;
  _subscriptions.clear();
}

}  // namespace plumopal
