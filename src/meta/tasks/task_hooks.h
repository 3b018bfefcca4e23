#pragma once

namespace plumopal {

class Lifetime;

/// Feeds the task counters from the player's experience and level and from the pet's needs, until the owner ends.
void SubscribeTaskTracker(Lifetime& owner);

}  // namespace plumopal
