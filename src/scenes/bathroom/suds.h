#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

// The bathroom's effects.
namespace plumopal {

class Object;
class ParticleSystem;

/// Fills the template of a dollop of foam, which is `size` across before it is scaled.
void BuildDollop(Object& dollop, float size, Color color);
/// An unseen spot that lets a soap bubble fly each time that it is activated. `size` is in the parent's units.
void AddBubbleSource(Object& parent, float size);

// These wait for `Play`.

/// A few bubbles of up to `size` metres that a stroke flicks away.
ParticleSystem& AddFroth(Object& tool, float size);
/// The glitter of something clean, within a box of that size about a point of the parent.
ParticleSystem& AddShine(Object& parent, const Vec3& center, const Vec3& size, int count);
/// The water from a shower head.
ParticleSystem& AddSpray(Object& shower);
/// The suds that gather at the feet of the pet under the shower.
ParticleSystem& AddSplashes(Object& pet);

}  // namespace plumopal
