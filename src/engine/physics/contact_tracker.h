#pragma once

#include <algorithm>
#include <compare>
#include <map>
#include <set>

#include "engine/base/ref.h"
#include "engine/physics/contact_events.h"

namespace plumopal {

/// Two colliders, by their running numbers.
struct ContactPair {
  ContactPair(int a, int b, bool trigger) : first(std::min(a, b)), second(std::max(a, b)), isTrigger(trigger) {}
  auto operator<=>(const ContactPair&) const = default;

  int first;
  int second;
  bool isTrigger;
};

/// What one step found.
struct StepContacts {
  std::set<ContactPair> touching;
  /// Near enough for a contact to last but not to begin, so that a body at rest does not flicker in and out.
  std::set<ContactPair> near;
};

/// Turns each step's contacts into enter and exit events.
class ContactTracker {
 public:
  void Update(const StepContacts& contacts);

 private:
  struct Sides {
    Ref<Collider> first;
    Ref<Collider> second;
  };
  using EventField = ContactEvents::ContactEvent ContactEvents::*;

  void Enter(const ContactPair& pair);
  static void Exit(const ContactPair& pair, const Sides& sides);
  static void Raise(EventField event, Collider& first, Collider& second);

  std::map<ContactPair, Sides> _contacts;
};

}  // namespace plumopal
