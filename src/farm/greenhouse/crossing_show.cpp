/*
 * Moves two seedlings by hanging them on animated objects, changing the parent at an animator
 * event.
 */
#include "farm/greenhouse/crossing_show.h"

#include "engine/animation/animator.h"

namespace plumopal {

void CrossingShow::Play(Object& firstSeedling, Object& secondSeedling, std::function<void()> onEnd) {
  Carry(firstSeedling, _rides[0]);
  Carry(secondSeedling, _rides[1]);
  _animator->SetTrigger("Cross");
  _animator->OnEvent(*this, "end", std::move(onEnd));
}

void CrossingShow::Carry(Object& seedling, const Ride& ride) {
  seedling.SetParent(*ride.lift);
  // The ride is copied into the handler, which runs after this call has returned.
  _animator->OnEvent(seedling, "swirl", [&seedling, ride] { seedling.SetParent(*ride.seat, Object::Keep::Local); });
}

}  // namespace plumopal
