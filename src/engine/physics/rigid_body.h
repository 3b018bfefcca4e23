#pragma once

#include "engine/base/math.h"
#include "engine/physics/contact_events.h"
#include "engine/scene/component.h"

namespace plumopal {

/// A choice among the world's axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;
};

inline constexpr Axes kAllAxes{true, true, true};

/// Lets physics move its object, with the colliders on it and below it as its shape; it hears all their contacts.
///
/// Between steps the object glides from the last step but one to the last. Moving the object teleports the body and
/// moving a parent carries it along; both keep its velocity, and so does giving it another parent.
/// Switching it off stops it.
class RigidBody final : public Component, public ContactEvents {
 public:
  struct Setup {
    float mass = 1;  ///< Kilograms, above 0.
    bool useGravity = true;
    float drag = 0;  ///< The share of its velocity that it loses per second.
    float angularDrag = 0.05f;
    bool isKinematic = false;
    Axes frozenPosition;
    Axes frozenRotation;
  };

  RigidBody() : RigidBody(Setup{}) {}
  explicit RigidBody(const Setup& setup) : _setup(setup) {}

  /// A kinematic body goes only where the game puts it: it has no velocity and ignores forces.
  bool IsKinematic() const { return _setup.isKinematic; }
  void SetKinematic(bool isKinematic);

  /// Metres per second.
  const Vec3& Velocity() const { return _velocity; }
  void SetVelocity(const Vec3& velocity);
  /// Radians per second about the world's axes.
  const Vec3& AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(const Vec3& velocity);

  /// In newtons. Acts during the next physics step only.
  void AddForce(const Vec3& force);
  /// In newton seconds. Changes the velocity at once.
  void AddImpulse(const Vec3& impulse);

  /// A body at rest falls asleep by itself. A touch, a force, a velocity or being moved wakes it.
  bool IsSleeping() const { return _isSleeping; }
  /// Also stops it.
  void Sleep();
  void WakeUp() { _isSleeping = false; }

 private:
  friend class SimulatedBody;

  void OnEnable() override;
  void OnDisable() override;
  void Stop();
  /// Whether the vector is one that moves this body, which is then awake.
  bool WakesFor(const Vec3& push);

  Setup _setup;
  Vec3 _velocity;
  Vec3 _angularVelocity;
  Vec3 _force;
  bool _isSleeping = false;
};

}  // namespace plumopal
