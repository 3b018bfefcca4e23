#pragma once

/// The main loop's side of physics. Both calls cost nothing while no body is running.
namespace plumopal::Physics {

/// Moves the bodies on by one step and raises the contact events. After the components' `OnPhysicsStep`.
void Step();
/// Shows each body where it is between two steps. Once a frame, after the steps.
void Interpolate();

}  // namespace plumopal::Physics
