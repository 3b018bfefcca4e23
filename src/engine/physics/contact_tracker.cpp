/*
 * Compares each step's contacts with those remembered from earlier steps and raises events for the
 * difference. `Update` first ends the contacts that are neither touching nor near, then begins the
 * touching ones it does not know yet. A remembered contact holds references to both colliders,
 * since their numbers leave the registry when they are switched off.
 */
#include "engine/physics/contact_tracker.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/running.h"

namespace plumopal {

void ContactTracker::Update(const StepContacts& contacts) {
  for (auto contact = _contacts.begin(); contact != _contacts.end();) {
    const auto& [pair, sides] = *contact;
    if (contacts.touching.contains(pair) || contacts.near.contains(pair)) {
      ++contact;
    } else {
      Exit(pair, sides);
      // Erased after `Exit`, which still reads the pair and sides through references into this
      // entry.
      contact = _contacts.erase(contact);
    }
  }
  for (const ContactPair& pair : contacts.touching) {
    if (!_contacts.contains(pair)) Enter(pair);
  }
}

void ContactTracker::Enter(const ContactPair& pair) {
  const auto& running = Running<Collider>::All();
  // A listener to an earlier event of this update may have switched a collider off. Such a pair is
  // not remembered either, so no exit follows an enter that was not raised.
  if (!running.contains(pair.first) || !running.contains(pair.second)) return;
  Collider& first = *running.at(pair.first);
  Collider& second = *running.at(pair.second);
  _contacts.emplace(pair, Sides{first, second});
  Raise(pair.isTrigger ? &ContactEvents::_triggerEntered : &ContactEvents::_collisionEntered, first, second);
}

void ContactTracker::Exit(const ContactPair& pair, const Sides& sides) {
  if (!pair.isTrigger) {
    // A sleeper may just have lost what it lay on.
    for (const Collider* side : {sides.first.Get(), sides.second.Get()}) {
      if (RigidBody* body = side ? side->Body() : nullptr) body->WakeUp();
    }
  }
  // With one side destroyed there is nothing to pass as the other collider, so the survivor hears
  // nothing; its body has been woken above all the same.
  if (!sides.first || !sides.second) return;
  Raise(pair.isTrigger ? &ContactEvents::_triggerExited : &ContactEvents::_collisionExited, *sides.first,
        *sides.second);
}

void ContactTracker::Raise(EventField event, Collider& first, Collider& second) {
  struct Delivery {
    ContactEvents* listener;
    Collider& other;
  };
  // Settled beforehand, as a listener may switch a body off. Nothing is freed before the end of the frame.
  const std::array<Delivery, 4> deliveries{
      {{&first, second}, {first.Body(), second}, {&second, first}, {second.Body(), first}}};
  for (const auto& [listener, other] : deliveries) {
    // The listener is null where a collider belongs to no running body.
    if (listener) (listener->*event).Raise(other);
  }
}

}  // namespace plumopal
