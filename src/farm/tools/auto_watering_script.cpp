/*
 * Plays a sprinkler's turn and spray again and again while its bed has both auto watering and a
 * plant. UpdateState can be called repeatedly: a schedule that is already running is left alone,
 * and losing either condition disposes of it.
 */
#include "farm/tools/auto_watering_script.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/time/timers.h"
#include "core/constants/animator_keys.h"

namespace plumopal {

void AutoWateringScript::UpdateState(bool hasAutoWatering, bool hasPlant) {
  Owner().SetActive(hasAutoWatering);
  if (!hasAutoWatering || !hasPlant) {
    _watering.Dispose();
  } else if (!_watering.IsActive()) {
    StartWatering();
  }
}

void AutoWateringScript::StartWatering() {
  // The random delay and period keep sprinklers that start together from turning in step.
  const float delay = Random::Shared().Range(1.0f, 5.0f);
  const float period = Random::Shared().Range(4.0f, 7.0f);
  _watering = CallRepeating(delay, period, [this] { AutoPlay(); });
}

void AutoWateringScript::AutoPlay() {
  _animator->SetTrigger(AnimatorKeys::autowateringId);
  CallAfter(*this, WATER_OFFSET, [this] { _particles->Play(); });
  // The drops fly from 0.3 to 0.8 seconds into the turn, well before the next one, which is at
  // least 4 seconds off.
  CallAfter(*this, WATER_OFFSET + WATER_LENGTH, [this] { _particles->Stop(); });
}

}  // namespace plumopal
