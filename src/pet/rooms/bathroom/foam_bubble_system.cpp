/*
 * Keeps a pool of foam dollops under the head bone. `Emit` places one by chance, and age or
 * `BurstAbove` merely deactivates it, which makes it spare for a later `Emit`.
 */
#include "pet/rooms/bathroom/foam_bubble_system.h"

#include "engine/base/random.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

constexpr float kMinScale = 0.02f;
constexpr float kMaxScale = 0.05f;
/// A dollop's seconds of life times its scale.
constexpr float kStamina = 0.2f;

}  // namespace

FoamBubbleSystem::FoamBubbleSystem(Setup setup)
    : _protoBubble(std::move(setup.protoBubble)),
      _headBone(setup.headBone),
      _maxBubbleCount(setup.maxBubbleCount),
      _chance(setup.chance) {}

void FoamBubbleSystem::Emit(const Vec3& position) {
  if (Random::Shared().Value() > _chance) return;
  Bubble* bubble = SpareBubble();
  if (!bubble) return;
  const float scale = Random::Shared().Range(kMinScale, kMaxScale);
  bubble->object->SetLocalScale(Vec3(scale));
  bubble->object->SetActive(true);
  bubble->object->SetPosition(position);
  bubble->lifeTime = 0;
  // Life is 0.2 / scale: a dollop of 0.02 lasts 10 seconds, one of 0.05 only 4.
  bubble->maxLifeTime = kStamina / scale;
}

void FoamBubbleSystem::BurstAbove(float height) {
  for (const Bubble& bubble : _bubbles) {
    if (bubble.object->Position().y > height) bubble.object->SetActive(false);
  }
}

void FoamBubbleSystem::OnFrame() {
  for (Bubble& bubble : _bubbles) {
    if (!bubble.object->IsActive()) continue;
    bubble.lifeTime += Time::Delta();
    if (bubble.lifeTime >= bubble.maxLifeTime) bubble.object->SetActive(false);
  }
}

FoamBubbleSystem::Bubble* FoamBubbleSystem::SpareBubble() {
  // The pool grows to its limit before any dollop is reused. After that the result is null while
  // all are active. The pointer holds only until the next `push_back`, so use it at once.
  if (std::ssize(_bubbles) < _maxBubbleCount) {
    _bubbles.push_back({_headBone->AddChild("foamBubble", _protoBubble)});
    return &_bubbles.back();
  }
  const auto spare = std::ranges::find_if(_bubbles, [](const Bubble& bubble) { return !bubble.object->IsActive(); });
  return spare == _bubbles.end() ? nullptr : &*spare;
}

}  // namespace plumopal
