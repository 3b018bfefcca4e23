/*
 * Subscribes on creation to its own object's collider and plays one randomly picked clip for each
 * trigger entry.
 */
#include "minigames/micro/tennis_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace plumopal {

void TennisAudio::OnCreate() {
  Owner().Get<Collider>()->TriggerEntered().Subscribe(
      *this, [this](const Collider&) { _audioSource->PlayOneShot(Random::Shared().Pick(_audio)); });
}

}  // namespace plumopal
