/*
 * Owns the simulation and the contact tracker, and drives both from the main loop. `Step` creates
 * the simulation when the first body runs and drops it when none is left, while `Interpolate`
 * shows its bodies between steps.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/running.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/time/time.h"

namespace plumopal::Physics {
namespace {

struct State {
  std::unique_ptr<Simulation> simulation;  ///< Only while there are bodies.
  ContactTracker contacts;
};

RunLocal<State> state;

}  // namespace

void Step() {
  if (Running<RigidBody>::All().empty()) {
    state->simulation.reset();
    // An empty set ends the contacts that are still remembered, with their exits.
    state->contacts.Update({});
    return;
  }
  if (!state->simulation) state->simulation = std::make_unique<Simulation>();
  state->contacts.Update(state->simulation->Step());
}

void Interpolate() {
  if (state->simulation) state->simulation->Show(Time::PhysicsStepFraction());
}

}  // namespace plumopal::Physics
