#pragma once

#include "engine/reactive/event.h"

namespace plumopal {

class Collider;

/// What a collider or a body hears about touching. Each event carries the other collider.
///
/// A *trigger* contact is an overlap in which one collider is a trigger and one has a body, kinematic or not.
/// A *collision* is a touch of two solid colliders of which one has a body that is not kinematic.
///
/// They are raised after each physics step: exits, then enters, each in the order in which the colliders were enabled.
/// An enter reaches both sides, or neither when an earlier contact's listener has switched one of them off.
/// Switching a collider off ends its contacts with an exit; destroying it ends them silently.
class ContactEvents {
 public:
  using ContactEvent = Event<Collider&>;

  const ContactEvent& TriggerEntered() const { return _triggerEntered; }
  const ContactEvent& TriggerExited() const { return _triggerExited; }
  const ContactEvent& CollisionEntered() const { return _collisionEntered; }
  const ContactEvent& CollisionExited() const { return _collisionExited; }

 private:
  friend class ContactTracker;

  ContactEvent _triggerEntered;
  ContactEvent _triggerExited;
  ContactEvent _collisionEntered;
  ContactEvent _collisionExited;
};

}  // namespace plumopal
