#include "minigames/block_breaker/bullet.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/box.h"

namespace plumopal {

void Bullet::OnCreate() {
  _parts.rb->SetVelocity(kForward * _parts.velocity);
  _parts.rb->TriggerEntered().Subscribe(*this, [this](Collider& other) {
    if (Box* box = other.Owner().Get<Box>()) box->OnBulletEnter();
    ArkEffects::Show(_parts.destroyParticles, Owner().Position(), 2);
    // Switched off as well, or it would also hit the neighbouring box in the same step.
    Owner().SetActive(false);
    Owner().Destroy();
  });
}

}  // namespace plumopal
