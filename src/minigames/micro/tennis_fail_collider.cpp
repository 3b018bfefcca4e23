/*
 * Walks the object's subtree once at creation and turns every found collider's trigger entry into
 * one shared event without arguments.
 */
#include "minigames/micro/tennis_fail_collider.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace plumopal {

void TennisFailCollider::OnCreate() {
  for (Object* part : Owner().Subtree()) {
    if (auto* zone = part->Get<Collider>()) {
      zone->TriggerEntered().Subscribe(*this, [this](const Collider&) { OnCollision.Raise(); });
    }
  }
}

}  // namespace plumopal
