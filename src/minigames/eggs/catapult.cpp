/*
 * Drives a throw through animator events: loading, shooting, top of flight, impact and end each
 * arrive as a named event that plays sounds, stirs the ants or is passed on to listeners. A throw
 * ends in one of two ways, by the egg's trigger being entered or by the animation running out, and
 * both go through StopThrow before the outcome is raised.
 */
#include "minigames/eggs/catapult.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "core/constants/animator_keys.h"

namespace plumopal {
namespace {

constexpr std::string_view kChicken = "Chicken";
constexpr std::string_view kGolden = "Golden";

// The upper bound is exclusive: "crack" becomes "crack_1", "crack_2" or "crack_3".
std::string OneOfThree(std::string_view sound) { return fmt::format("{}_{}", sound, Random::Shared().Range(1, 4)); }

}  // namespace

Catapult::Catapult(Setup setup)
    : _animator(setup.animator),
      _audioSource(setup.audioSource),
      _eggs(std::move(setup.eggs)),
      _ants(std::move(setup.ants)) {}

void Catapult::OnCreate() {
  _animator->OnEvent(*this, "LoadingEgg", [this] { LoadingEgg(); });
  _animator->OnEvent(*this, "ShootEgg", [this] { ShootEgg(); });
  _animator->OnEvent(*this, "FlyEgg", [this] { OnEggFly.Raise(); });
  _animator->OnEvent(*this, "EggDropped", [this] { EggDropped(); });
  _animator->OnEvent(*this, "AnimationEnded", [this] { AnimationEnded(); });
  for (const Egg& egg : _eggs) {
    // The type is copied into the handler, as the loop's reference is gone by the time an egg is
    // caught.
    egg.collider->TriggerEntered().Subscribe(*this, [this, type = egg.eggType](const Collider&) {
      // Stopping comes before the event, so a listener that asks for another throw at once finds
      // IsThrowing false.
      StopThrow();
      Play(OneOfThree("catch"));
      OnEggCaught.Raise(type);
    });
  }
}

// The animator's two bools are the only record of a throw, so whatever sets or clears them also
// decides this answer.
bool Catapult::IsThrowing() const { return _animator->GetBool(kChicken) || _animator->GetBool(kGolden); }

void Catapult::Throw(EEggType type) {
  // Only the matching egg is switched on, so the other one's trigger cannot report a catch.
  for (const Egg& egg : _eggs) egg.collider->Owner().SetActive(egg.eggType == type);
  _animator->SetBool(type == EEggType::GOLDEN ? kGolden : kChicken, true);
}

void Catapult::StopThrow() {
  for (const Egg& egg : _eggs) egg.collider->Owner().SetActive(false);
  _animator->SetBool(kChicken, false);
  _animator->SetBool(kGolden, false);
  // Another throw may be asked for before the animator has seen this one end.
  _animator->Play("rest");
}

void Catapult::SetSpeed(float speed) { _animator->SetSpeed(speed); }

void Catapult::LoadingEgg() {
  Play("load");
  TellAnts("Hands");
}

void Catapult::ShootEgg() { Play("shoot"); }

void Catapult::EggDropped() {
  Play(OneOfThree("crack"));
  Play(OneOfThree("ants"));
  TellAnts(AnimatorKeys::jumpId);
  OnEggBroken.Raise();
}

void Catapult::AnimationEnded() {
  // An egg that breaks raises OnEggBroken first and OnEggLost here, so count a miss on one of
  // them, not both.
  StopThrow();
  OnEggLost.Raise();
}

void Catapult::Play(const std::string& sound) {
  _audioSource->PlayOneShot(Resources::Load<AudioClip>("Sounds/Eggs/" + sound));
}

void Catapult::TellAnts(std::string_view trigger) {
  for (const Ref<Animator>& ant : _ants) ant->SetTrigger(trigger);
}

}  // namespace plumopal
