/*
 * Runs one timed burst of shots. StartShooting activates the object, starts the repeating shot
 * timer and schedules StopShooting, which ends both. Spawned bullets are kept in a pool, so that
 * OnDestroy can remove them with the canon.
 */
#include "minigames/block_breaker/canon.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/time/timers.h"
#include "minigames/block_breaker/ark_effects.h"

namespace plumopal {
namespace {

constexpr float kFirstShotDelay = 0.3f;
constexpr Vec3 kMuzzle{0, 0.17f, 0.3f};

}  // namespace

void Canon::StartShooting(float seconds) {
  // The active state doubles as the "is shooting" flag, so a second call neither restarts the
  // burst nor lengthens it.
  if (Owner().IsActive()) return;
  Owner().SetActive(true);
  ArkEffects::Play("canon");
  ArkEffects::Show(_parts.showingParticles, Owner().Position() + kUp * 0.3f, 1);
  _shots = CallRepeating(kFirstShotDelay, _parts.delay, [this] { Shoot(); });
  CallAfter(*this, seconds, [this] { StopShooting(); });
}

void Canon::SetAnimationSpeed(float speed) { _parts.animator->SetSpeed(speed); }

void Canon::Shoot() {
  _bulletPool.emplace_back(ArkEffects::Spawn("bullet", _parts.bullet, Owner().Position() + kMuzzle));
  ArkEffects::PlayAny("shoot");
  _parts.animator->SetTrigger("Shot");
  _parts.fire->Play();
  _parts.smoke->Play();
}

void Canon::StopShooting() {
  _shots.Dispose();
  Owner().SetActive(false);
}

void Canon::OnDestroy() { DestroyAll(_bulletPool); }

}  // namespace plumopal
