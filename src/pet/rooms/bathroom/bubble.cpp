/*
 * Plays two roles with one class, told apart by `protoBubble`: a hidden source waits, then a copy
 * from a shared pool drifts and switches itself off after ten seconds. Enabling restarts the clock
 * and draws a new velocity, for sources and copies alike. An inactive copy counts as spare.
 */
#include "pet/rooms/bathroom/bubble.h"

#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

// Seconds since it was enabled.
constexpr float kStillTime = 0.5f;
constexpr float kEmitTime = 5;
constexpr float kClingTime = 1.5f;
constexpr float kPopTime = 10;

constexpr Bounds kVelocities{{-0.0005f, 0.001f, -0.002f}, {0.0005f, 0.002f, 0.002f}};

// Climbs to the topmost parent, so that a copy placed there does not move along with its source.
Object& SceneOf(Object& object) { return object.Parent() ? SceneOf(*object.Parent()) : object; }

}  // namespace

std::vector<Ref<Bubble>>& Bubble::BubblePool() {
  static RunLocal<std::vector<Ref<Bubble>>> bubblePool;
  // The bubbles of an earlier visit have gone with its scene.
  std::erase_if(*bubblePool, [](const Ref<Bubble>& bubble) { return !bubble; });
  return *bubblePool;
}

void Bubble::OnEnable() {
  _contTime = true;
  _time = 0;
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    _velocity[axis] = Random::Shared().Range(kVelocities.min[axis], kVelocities.max[axis]);
  }
  Owner().Get<MeshRenderer>()->SetEnabled(false);
}

void Bubble::OnFrame() {
  if (!_contTime) return;
  if (protoBubble) {
    Drift();
  } else {
    RunSource();
  }
  _lastPos = Owner().Position();
}

void Bubble::RunSource() {
  // Standing still after 0.5 seconds moves the clock straight to 5, which releases the bubble in
  // this same frame.
  if (Owner().Position() == _lastPos && _time >= kStillTime) _time = kEmitTime;
  _time += Time::Delta();
  if (_time < kEmitTime) return;
  _contTime = false;
  Bubble& copy = SpareCopy();
  copy.Owner().SetActive(true);
  // Must be set before `MoveToSource`, which reads it.
  copy.protoBubble = *this;
  copy.MoveToSource();
}

void Bubble::Drift() {
  _time += Time::Delta();
  Owner().SetPosition(Owner().Position() + _velocity);
  // The source's clock stopped at the release, so its `_lastPos` stays at that place until it is
  // enabled again. A source that has left it pulls the copy along for the copy's first 1.5
  // seconds.
  if (protoBubble->Owner().Position() != protoBubble->_lastPos && _time < kClingTime) {
    MoveToSource();
  } else {
    Owner().Get<MeshRenderer>()->SetEnabled(true);
  }
  if (_time >= kPopTime) Owner().SetActive(false);
}

Bubble& Bubble::SpareCopy() const {
  for (const Ref<Bubble>& bubble : BubblePool()) {
    if (!bubble->Owner().IsActive()) return *bubble;
  }
  // Mesh, material and rotation are taken only when a copy is made. A reused one gets just
  // position and scale.
  const MeshRenderer& look = *Owner().Get<MeshRenderer>();
  Object& copy = SceneOf(Owner()).AddChild("soapBubble", [&look](Object& object) {
    object.Add<MeshRenderer>({look.GetMesh(), {look.SharedMaterial()}});
    object.Add<Bubble>();
  });
  copy.SetRotation(Owner().Rotation());
  return *BubblePool().emplace_back(copy.Get<Bubble>());
}

void Bubble::MoveToSource() {
  Owner().SetPosition(protoBubble->Owner().Position());
  Owner().SetLocalScale(protoBubble->Owner().Scale());
}

}  // namespace plumopal
