#pragma once

namespace plumopal {

class Object;
struct Pet;

/// The room's sponge, with the foam that it paints on the pet and the shower that follows.
void AddSponge(Object& room, const Pet& pet);

}  // namespace plumopal
