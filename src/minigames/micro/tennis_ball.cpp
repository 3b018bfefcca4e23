/*
 * Compares the name of whatever the ball enters with the two racket constants, so a renamed racket
 * no longer counts as a hit.
 */
#include "minigames/micro/tennis_ball.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace plumopal {

void TennisBall::OnCreate() {
  Owner().Get<Collider>()->TriggerEntered().Subscribe(*this, [this](const Collider& other) {
    const std::string& name = other.Owner().Name();
    if (name == kPlayerRacket || name == kAIRacket) OnRacketCollision.Raise();
  });
}

}  // namespace plumopal
