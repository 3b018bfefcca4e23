#include "engine/physics/simulation/simulation.h"

#include <cmath>
#include <utility>

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/running.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

// Bullet's continuous detection spoils bounces, so a step is cut up until no body can pass through a wall.
constexpr float kSubstepsPerThickness = 2;
constexpr float kMostSubsteps = 32;
// Metres. The solver stops a body that does not bounce just short of what it meets.
constexpr float kTouchingGap = 0.002f;

template <class T>
bool HasStopped(int number) {
  return !Running<T>::All().contains(number);
}

// The user pointer is a `SimulatedBody` for a rigid body and a `SimulatedCollider` otherwise, so
// the kind is checked before the cast. The part index is the child's place in the compound shape,
// which `Rebuild` fills in the order of `_parts`.
const SimulatedCollider& ColliderAt(const btCollisionObject& object, int partIndex) {
  if (btRigidBody::upcast(&object)) return static_cast<SimulatedBody*>(object.getUserPointer())->PartAt(partIndex);
  return *static_cast<SimulatedCollider*>(object.getUserPointer());
}

}  // namespace

Simulation::Simulation() : _dynamics([this](btPersistentManifold& manifold) { PrepareContact(manifold); }) {}

StepContacts Simulation::Step() {
  DropStale();
  ReadComponents();
  ReadJoints();
  const int substeps = SubstepCount();
  for (int i = 0; i < substeps; ++i) {
    _dynamics.Advance(Time::kPhysicsStep / static_cast<float>(substeps));
    for (auto& [number, body] : _bodies) body.TakeResult();
    for (auto& [number, collider] : _colliders) collider.FollowBody();
    FindTriggerContacts();
  }
  Show(1);
  return std::exchange(_contacts, {});
}

void Simulation::Show(float fraction) {
  std::vector<SimulatedBody*> bodies;
  for (auto& [number, body] : _bodies) {
    if (HasStopped<RigidBody>(number)) continue;
    // All are absorbed before any is shown: showing a parent moves its children, which would pass
    // for a move by the game.
    body.Absorb();
    bodies.push_back(&body);
  }
  // Parents come first, or moving one would carry off a child that is already in place.
  std::ranges::stable_sort(bodies, {}, &SimulatedBody::Depth);
  for (SimulatedBody* body : bodies) body->Show(fraction);
}

void Simulation::DropStale() {
  // Joints go before bodies, since they refer to them up to their destruction.
  std::erase_if(_joints, [this](const auto& entry) {
    const auto& [number, standIn] = entry;
    if (!HasStopped<Joint>(number) && !HasStopped<RigidBody>(standIn.Body().Number())) {
      const RigidBody* wanted = Running<Joint>::All().at(number)->ConnectedBody();
      const SimulatedBody* held = standIn.Connected();
      // Kept while it still holds what the joint asks for. One tied to the world stays while the
      // wanted body is missing or stopped, and is remade once that body runs.
      if (held ? held == StandInFor(wanted) : !wanted || !wanted->IsRunning()) return false;
    }
    // What hung on it must not sleep on in mid-air.
    for (const SimulatedBody* side : {&standIn.Body(), standIn.Connected()}) {
      if (side && !HasStopped<RigidBody>(side->Number())) Running<RigidBody>::All().at(side->Number())->WakeUp();
    }
    return true;
  });
  std::erase_if(_bodies, [](const auto& entry) { return HasStopped<RigidBody>(entry.first); });
  std::erase_if(_colliders, [](const auto& entry) { return HasStopped<Collider>(entry.first); });
}

void Simulation::ReadComponents() {
  btDiscreteDynamicsWorld& world = _dynamics.World();
  for (const auto& [number, body] : Running<RigidBody>::All()) {
    _bodies.try_emplace(number, number, *body, world).first->second.Read();
  }
  for (const auto& [number, collider] : Running<Collider>::All()) {
    _colliders.try_emplace(number, number, *collider, world).first->second.Read(StandInFor(collider->Body()));
  }
  // Waits until the colliders have reported to their bodies through `Include`, or parts would be
  // missing from the shape.
  for (auto& [number, body] : _bodies) body.BeginStep();
}

void Simulation::ReadJoints() {
  std::set<std::pair<int, int>> joined;
  for (const auto& [number, joint] : Running<Joint>::All()) {
    SimulatedBody* body = StandInFor(joint->Owner().Get<RigidBody>());
    SimulatedBody* connected = StandInFor(joint->ConnectedBody());
    if (!body || body == connected) continue;
    _joints.try_emplace(number, *joint, *body, connected, _dynamics.World()).first->second.BeginStep();
    if (connected) joined.emplace(body->Number(), connected->Number());
  }
  _dynamics.SetIgnoredPairs(std::move(joined));
}

SimulatedBody* Simulation::StandInFor(const RigidBody* body) {
  if (!body) return nullptr;
  for (const auto& [number, running] : Running<RigidBody>::All()) {
    if (running == body && _bodies.contains(number)) return &_bodies.at(number);
  }
  return nullptr;
}

// Uses the speeds that `BeginStep` has written. A body that travels 1.2 thicknesses gives 2.4,
// rounded up to 3 substeps; from 16 thicknesses on the count stays at 32.
int Simulation::SubstepCount() const {
  float count = 1;
  for (const auto& [number, body] : _bodies) count = std::max(count, body.RelativeTravel() * kSubstepsPerThickness);
  return static_cast<int>(std::ceil(std::min(count, kMostSubsteps)));
}

void Simulation::PrepareContact(btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    const SimulatedCollider& a = ColliderAt(*manifold.getBody0(), point.m_index0);
    const SimulatedCollider& b = ColliderAt(*manifold.getBody1(), point.m_index1);
    point.m_combinedFriction = std::min(a.Material().friction, b.Material().friction);
    point.m_combinedRestitution = std::max(a.Material().bounciness, b.Material().bounciness);
    // The solver brakes a body for a gap that it is about to close, which would take the speed out of a bounce.
    const bool bounces = point.m_combinedRestitution > 0;
    manifold.setContactProcessingThreshold(bounces ? 0 : BT_LARGE_FLOAT);
    // A gap of 0.001 is a touch for a pair that does not bounce, but only near for one that does.
    const bool touches = point.getDistance() <= (bounces ? 0 : kTouchingGap);
    (touches ? _contacts.touching : _contacts.near).emplace(a.Number(), b.Number(), false);
  }
}

void Simulation::FindTriggerContacts() {
  for (auto& [triggerNumber, trigger] : _colliders) {
    if (!trigger.IsTrigger() || !trigger.Form()) continue;
    for (auto& [otherNumber, other] : _colliders) {
      // Equal for two pieces of scenery, too.
      if (other.Body() == trigger.Body() || !other.Form() || !trigger.BoundsOverlap(other)) continue;
      const ContactPair pair(triggerNumber, otherNumber, true);
      // The exact test costs the most, so it comes last and is skipped for a pair found in an
      // earlier substep.
      if (!_contacts.touching.contains(pair) && _dynamics.Overlap(trigger.BulletObject(), other.BulletObject())) {
        _contacts.touching.insert(pair);
      }
    }
  }
}

}  // namespace plumopal
