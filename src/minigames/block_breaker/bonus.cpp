/*
 * Moves a token along -kForward in real time until its trigger meets one of two named objects.
 * "DeadZone" has ArkGameManager destroy it, and "Stone" picks it up and reports its type.
 * StopBonus and StartBonus hold and resume the drift and the animation together.
 */
#include "minigames/block_breaker/bonus.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/ark_game_manager.h"

namespace plumopal {
namespace {

/// Per real second: the game's speed does not hurry a bonus.
constexpr float kSpeed = 1.8f;

}  // namespace

void Bonus::OnCreate() {
  _parts.trigger->TriggerEntered().Subscribe(*this, [this](Collider& other) {
    if (other.Owner().Name() == "DeadZone") ArkGameManager::Instance().DestroyBonus(*this);
    if (other.Owner().Name() == "Stone") PickUp();
  });
}

void Bonus::OnFrame() {
  if (!_bonusStopped) Owner().SetPosition(Owner().Position() - kForward * (kSpeed * Time::Delta(Time::Base::Real)));
}

void Bonus::StopBonus() {
  _bonusStopped = true;
  _parts.animator->SetSpeed(0);
}

void Bonus::StartBonus() {
  _bonusStopped = false;
  _parts.animator->SetSpeed(1);
}

void Bonus::PickUp() {
  // The exchange returns the old flag, so touching the stone again grants no second bonus.
  if (std::exchange(_pickuped, true)) return;
  ArkEffects::Show(_parts.bonusRecieveParticles, Owner().Position() + kUp * 0.3f, 1);
  _parts.animator->Owner().SetActive(false);
  ArkEffects::Play("pickup");
  ArkGameManager::Instance().ReceiveBonus(_parts.type);
}

}  // namespace plumopal
