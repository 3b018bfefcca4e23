/*
 * Carries one body's motion into Bullet and back. `Read` absorbs the game's moves and empties the
 * list of parts, the colliders fill it through `Include`, and `BeginStep` rebuilds the Bullet body
 * if the list has changed, then writes the speeds. `TakeResult` copies speeds, sleep and pose
 * back. Bullet's body sits at the centre of mass, so `_massFrame` converts the pose on the way in
 * and out.
 */
#include "engine/physics/simulation/simulated_body.h"

#include <utility>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/conversions.h"
#include "engine/physics/simulation/simulated_collider.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
// Metres or radians per second.
constexpr float kRestingSpeed = 0.03f;
// Gives a body without solid colliders something to turn with.
constexpr float kBareRadius = 0.5f;

Vec3 FreeAxes(const Axes& frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

Vec3 AfterDrag(const Vec3& velocity, float drag) { return velocity * Clamp01(1 - drag * Time::kPhysicsStep); }

}  // namespace

// Offsets are worked out afresh from world poses at each step, so an exact comparison would
// rebuild the body over rounding alone.
bool SimulatedBody::Part::operator==(const Part& other) const {
  return form == other.form && IsNear(offset, other.offset);
}

SimulatedBody::SimulatedBody(int number, RigidBody& body, btDiscreteDynamicsWorld& world)
    : _number(number), _body(body), _world(world), _link(body.Owner()) {
  _bullet.setUserPointer(this);
  _bullet.setUserIndex(number);
  _bullet.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  _bullet.setLinearFactor(ToBullet(FreeAxes(body._setup.frozenPosition)));
  _bullet.setAngularFactor(ToBullet(FreeAxes(body._setup.frozenRotation)));
}

bool SimulatedBody::IsDynamic() const { return !_body.IsKinematic(); }

void SimulatedBody::Read() {
  Absorb();
  _nextParts.clear();
  _thickness = BT_LARGE_FLOAT;
}

void SimulatedBody::Include(const SimulatedCollider& collider) {
  _thickness = std::min(_thickness, collider.Thickness());
  if (!collider.IsTrigger()) _nextParts.push_back({&collider, collider.Form(), collider.Offset()});
}

void SimulatedBody::BeginStep() {
  _link.BeginStep();
  const bool mustRebuild = !_form || _isBuiltDynamic != IsDynamic() || _parts != _nextParts;
  if (mustRebuild) Rebuild();
  if (_wasMoved) _bullet.setCenterOfMassTransform(Pose() * _massFrame);
  if (IsDynamic()) WriteMotion();
}

void SimulatedBody::Rebuild() {
  if (_form) _world.removeRigidBody(&_bullet);
  _parts = _nextParts;
  _isBuiltDynamic = IsDynamic();

  _massFrame.setIdentity();
  // The plain average of the parts' positions: parts at x = 0 and x = 2 put the centre at 1, and
  // the children below go to -1 and 1.
  for (const Part& part : _parts) _massFrame.getOrigin() += part.offset.getOrigin() / static_cast<float>(_parts.size());
  if (_parts.empty()) {
    _form = std::make_unique<btSphereShape>(kBareRadius);
  } else {
    auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Part& part : _parts) compound->addChildShape(_massFrame.inverseTimes(part.offset), part.form.get());
    _form = std::move(compound);
  }

  // Bullet takes a mass of 0 as immovable and sorts bodies by that when they are added, so the
  // mass is set before `addRigidBody`.
  const float mass = IsDynamic() ? _body._setup.mass : 0;
  btVector3 inertia;
  _form->calculateLocalInertia(mass, inertia);
  _bullet.setCollisionShape(_form.get());
  _bullet.setMassProps(mass, inertia);
  _bullet.setLinearVelocity({0, 0, 0});
  _bullet.setAngularVelocity({0, 0, 0});
  _bullet.setCenterOfMassTransform(Pose() * _massFrame);
  _world.addRigidBody(&_bullet, btBroadphaseProxy::DefaultFilter, _parts.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

void SimulatedBody::WriteMotion() {
  const RigidBody::Setup& setup = _body._setup;
  // The exchange empties the force, so a push counts for one step: 10 on a mass of 2 adds 5 times
  // the step's length.
  const Vec3 velocity = _body._velocity + std::exchange(_body._force, {}) / setup.mass * Time::kPhysicsStep;
  const Vec3 spin = _body._angularVelocity;
  _bullet.setLinearVelocity(ToBullet(AfterDrag(velocity, setup.drag)) * _bullet.getLinearFactor());
  _bullet.setAngularVelocity(ToBullet(AfterDrag(spin, setup.angularDrag)) * _bullet.getAngularFactor());
  _bullet.setGravity(ToBullet(setup.useGravity ? kGravity : Vec3()));
  if (_body._isSleeping) {
    _bullet.forceActivationState(ISLAND_SLEEPING);
  } else if (_wasMoved || !_bullet.isActive()) {
    // This also restarts Bullet's countdown to sleep, so calling it at every step would keep a
    // resting body awake for ever.
    _bullet.activate();
  }
}

void SimulatedBody::TakeResult() {
  _wasMoved = false;
  if (!IsDynamic()) return;
  _body._isSleeping = !_bullet.isActive();
  _body._velocity = FromBullet(_bullet.getLinearVelocity());
  _body._angularVelocity = FromBullet(_bullet.getAngularVelocity());
  _link.MoveTo(_bullet.getWorldTransform() * _massFrame.inverse());
}

void SimulatedBody::Absorb() {
  if (_link.Absorb()) {
    _wasMoved = true;
    _body.WakeUp();
  }
  if (!IsDynamic()) {
    // A body that has just stopped being dynamic may jump from its simulated to its shown pose, so
    // it counts as moved and its joints wake the other side.
    _wasMoved |= _isBuiltDynamic;
    _link.Settle();
  }
}

void SimulatedBody::Show(float fraction) {
  if (IsDynamic()) _link.Show(fraction);
}

float SimulatedBody::RelativeTravel() const {
  return _bullet.getLinearVelocity().length() * Time::kPhysicsStep / _thickness;
}

}  // namespace plumopal
