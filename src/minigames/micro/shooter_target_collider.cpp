/*
 * Passes each trigger entry of its object's collider on as `OnContact`, without saying what
 * entered.
 */
#include "minigames/micro/shooter_target_collider.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace plumopal {

void ShooterTargetCollider::OnCreate() {
  Owner().Get<Collider>()->TriggerEntered().Subscribe(*this, [this](const Collider&) { OnContact.Raise(); });
}

}  // namespace plumopal
