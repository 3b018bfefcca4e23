/*
 * Creates objects directly in the scene, apart from the piece that asks for them. `Show` and
 * `Play` give theirs a timer that destroys them, while `Spawn` leaves the lifetime to its caller.
 */
#include "minigames/block_breaker/ark_effects.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/time/timers.h"
#include "core/audio/sound_manager.h"

namespace plumopal::ArkEffects {
namespace {

constexpr int kTakes = 3;
// Clips must fit into this time, since the object that plays them is destroyed at its end.
constexpr float kSoundSeconds = 2;

Object& RemovedAfter(float seconds, Object& object) {
  CallAfter(object, seconds, [&object] { object.Destroy(); });
  return object;
}

}  // namespace

Object& Spawn(std::string name, const Template& build, const Vec3& position) {
  return World::Current().Scene().AddChild(std::move(name), [&](Object& object) {
    // Comes before the template runs, so that whatever it builds finds the object in place.
    object.SetPosition(position);
    build(object);
  });
}

void Show(const Template& effect, const Vec3& position, float seconds) {
  RemovedAfter(seconds, Spawn("effect", effect, position));
}

void Play(std::string_view name, float volume) {
  Object& carrier = RemovedAfter(kSoundSeconds, World::Current().Scene().AddChild("sound"));
  const auto clip = Resources::Load<AudioClip>(fmt::format("Sounds/BlockBreaker/{}", name));
  SoundManager::AddEffectSource(carrier).PlayOneShot(clip, volume);
}

void PlayAny(std::string_view name, float volume) {
  // The upper bound is exclusive, so `kTakes + 1` gives takes 1, 2 and 3.
  Play(fmt::format("{}_{}", name, Random::Shared().Range(1, kTakes + 1)), volume);
}

}  // namespace plumopal::ArkEffects
