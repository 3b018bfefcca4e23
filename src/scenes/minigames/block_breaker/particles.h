#pragma once

#include "engine/render/particle_settings.h"

// The block breaker's effects. The field is seen from above, so none of them falls.
namespace plumopal::BreakerParticles {

ParticleSettings Trail();
ParticleSettings Flames();
ParticleSettings Splinters();
ParticleSettings Sparkles();
ParticleSettings Blast();
ParticleSettings MuzzleFlash();
ParticleSettings Smoke();
/// Waits for `Play`.
ParticleSettings Confetti();

}  // namespace plumopal::BreakerParticles
