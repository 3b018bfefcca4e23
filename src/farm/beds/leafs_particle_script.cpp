/*
 * Starts the particle system and stops it 0.8 seconds later, holding the pending stop so that
 * calls during a burst do nothing.
 */
#include "farm/beds/leafs_particle_script.h"

#include "engine/render/particle_system.h"
#include "engine/time/timers.h"

namespace plumopal {
namespace {

constexpr float kBurstLength = 0.8f;

}  // namespace

void LeafsParticleScript::PlayLeafEffect() {
  if (_burst.IsActive()) return;
  const Ref<ParticleSystem> particles = Owner().Get<ParticleSystem>();
  particles->Play();
  _burst = CallAfter(kBurstLength, [particles] { particles->Stop(); });
}

}  // namespace plumopal
