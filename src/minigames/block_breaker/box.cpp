/*
 * Turns contacts into damage. A solid collision or a bullet goes through Hit, which spends a
 * strong box's spare health first, while a ball passing through a trigger box goes through Burn,
 * which ignores that health. Both paths end in Break, which reports to ArkGameManager and asks for
 * the bonus.
 */
#include "minigames/block_breaker/box.h"

#include <cmath>
#include <utility>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/ark_game_manager.h"
#include "minigames/block_breaker/ball.h"

namespace plumopal {
namespace {

constexpr float kAudioVolume = 0.9f;

/// The hue, 0..1, at half saturation and full value.
Color Pastel(float hue) {
  // Hue 0 gives turns of 5, 3 and 1, so red is 1 and green and blue are 0.5, a light red. Adding a
  // third to the hue moves the full channel on to green.
  const auto channel = [hue](float sector) {
    const float turn = std::fmod(sector + hue * 6, 6.0f);
    return 1 - 0.5f * Clamp01(std::min(turn, 4 - turn));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

std::optional<Box::EBoxType> Box::TypeNamed(std::string_view name) {
  if (name == "REGULAR") return EBoxType::REGULAR;
  if (name == "STRONG") return EBoxType::STRONG;
  if (name == "BONUS") return EBoxType::BONUS;
  if (name == "STRONG_BONUS") return EBoxType::STRONG_BONUS;
  return std::nullopt;
}

void Box::OnCreate() {
  if (_parts.block) _parts.block->OwnMaterial().Settings().color = Pastel(Random::Shared().Value());
  _parts.collider->CollisionEntered().Subscribe(*this, [this](Collider&) { Hit(); });
  _parts.collider->TriggerEntered().Subscribe(*this, [this](Collider& other) {
    // Bullets enter as triggers too but report through OnBulletEnter, so other colliders are
    // ignored here.
    if (other.Owner().Get<Ball>()) Burn();
  });
}

void Box::SetType(EBoxType type) {
  _type = type;
  _moreHealth = IsStrong(type);
  _parts.bonusMark->SetActive(HasBonus());
}

void Box::IsTrigger(bool isTrigger) { _parts.collider->SetTrigger(isTrigger); }

void Box::Hit() {
  // A strong box cracks on the first hit and breaks on the second.
  if (std::exchange(_moreHealth, false)) {
    ArkEffects::PlayAny("metal", kAudioVolume);
    _parts.cracks->SetActive(true);
  } else {
    ArkEffects::PlayAny("wood", kAudioVolume);
    Break();
  }
}

void Box::Burn() {
  ArkEffects::PlayAny("fire", kAudioVolume);
  ArkEffects::Show(_parts.boxExplosionParticle, Owner().Position() + kUp * 0.3f, 1);
  Break();
}

void Box::Break() {
  ArkEffects::Show(_parts.boxDestroyParticle, Owner().Position(), 2);
  // The type and owner are still read below, so DestroyBox must leave this object usable until
  // Break returns.
  ArkGameManager::Instance().DestroyBox(*this);
  if (!HasBonus()) return;
  ArkEffects::Play("bonus", kAudioVolume);
  ArkGameManager::Instance().SpawnBonus(*this);
  ArkEffects::Show(_parts.bonusSpawnParticle, Owner().Position(), 2);
}

}  // namespace plumopal
