#pragma once

#include <map>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/physics/simulation/simulated_collider.h"
#include "engine/physics/simulation/simulated_joint.h"

namespace plumopal {

/// Mirrors the running colliders, bodies and joints in Bullet. The components are plain data that it reads afresh at
/// each step, and it calls no game code, so the game may change or destroy them at any time.
class Simulation {
 public:
  Simulation();

  /// Leaves each body's object where the step ends.
  StepContacts Step();
  /// Puts each body's object that share of the way through the last step.
  void Show(float fraction);

 private:
  void DropStale();
  void ReadComponents();
  void ReadJoints();
  SimulatedBody* StandInFor(const RigidBody* body);
  int SubstepCount() const;
  void PrepareContact(btPersistentManifold& manifold);
  void FindTriggerContacts();

  Dynamics _dynamics;
  // By running number.
  std::map<int, SimulatedCollider> _colliders;
  std::map<int, SimulatedBody> _bodies;
  std::map<int, SimulatedJoint> _joints;
  StepContacts _contacts;
};

}  // namespace plumopal
