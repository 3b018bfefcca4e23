#pragma once

#include "engine/base/math.h"

// The farm's particles. Each function adds a child, and none of them plays until it is told to.
namespace plumopal {

class LeafsParticleScript;
class Object;
class ParticleSystem;

LeafsParticleScript& AddLeafBurst(Object& parent, const Vec3& place);
ParticleSystem& AddSoilPuff(Object& bed);
ParticleSystem& AddPotionSparkles(Object& bed);
ParticleSystem& AddSprinkle(Object& rotor);
/// Plays while the child "water" is active.
void AddPouringWater(Object& spout);
/// Plays while the child "glow" is active.
void AddGlow(Object& plant);

}  // namespace plumopal
