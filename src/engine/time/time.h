#pragma once

#include <cstdint>

/// The frame clock, in seconds. It stands still while the game is in the background.
namespace plumopal::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game time follows the time scale; real time does not.
enum class Base { Game, Real };

/// How long the last frame took. Inside a physics step, the game time is that of the step.
float Delta(Base base = Base::Game);
/// The time since the run began.
double Now(Base base = Base::Game);
/// The number of frames begun in this run.
std::int64_t Frame();

float Scale();
/// 1 is normal speed and 0 stops game time. Takes effect at the next frame.
void SetScale(float scale);

/// Whether `Now` has reached the moment, allowing for the rounding of added frame times.
bool HasReached(double moment, Base base = Base::Game);

// The main loop's side.

void BeginFrame(double elapsed);
/// Starts the next physics step that this frame owes; false when it owes no more.
bool NextPhysicsStep();
bool IsInPhysicsStep();
/// How far the frame is between the last physics step and the next, 0..1.
float PhysicsStepFraction();

}  // namespace plumopal::Time
