/*
 * Keeps the frame clock and shares out game time to physics. BeginFrame advances both clocks and
 * adds the frame's game time to the physics debt; NextPhysicsStep then pays off one fixed step per
 * call. Call it until it returns false, because that last call also makes Delta give the frame's
 * time again.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/base/run_local.h"

namespace plumopal::Time {
namespace {

// After a stall the game slows down rather than leaps, and physics is never asked for more steps than it can take.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kRoundingError = 1e-5;

struct State {
  double gameDelta = 0;
  double realDelta = 0;
  double gameNow = 0;
  double realNow = 0;
  double owedToPhysics = 0;
  std::int64_t frame = 0;
  float scale = 1;
  bool inPhysicsStep = false;
};

RunLocal<State> state;

}  // namespace

float Delta(Base base) {
  if (base == Base::Real) return static_cast<float>(state->realDelta);
  return state->inPhysicsStep ? kPhysicsStep : static_cast<float>(state->gameDelta);
}

double Now(Base base) { return base == Base::Real ? state->realNow : state->gameNow; }
std::int64_t Frame() { return state->frame; }
float Scale() { return state->scale; }
// A negative scale counts as 0, so game time cannot run backwards.
void SetScale(float scale) { state->scale = std::max(scale, 0.0f); }
bool HasReached(double moment, Base base) { return Now(base) + kRoundingError >= moment; }

void BeginFrame(double elapsed) {
  ++state->frame;
  // A stall of 2 seconds counts as a third of one, and a negative time as 0.
  state->realDelta = std::clamp(elapsed, 0.0, kLongestFrame);
  state->gameDelta = state->realDelta * state->scale;
  state->realNow += state->realDelta;
  state->gameNow += state->gameDelta;
  state->owedToPhysics += state->gameDelta;
}

bool NextPhysicsStep() {
  state->inPhysicsStep = state->owedToPhysics + kRoundingError >= kPhysicsStep;
  // What is left carries over: a debt of 0.05 gives two steps and leaves 0.01, a fraction of 0.5.
  if (state->inPhysicsStep) state->owedToPhysics -= kPhysicsStep;
  return state->inPhysicsStep;
}

bool IsInPhysicsStep() { return state->inPhysicsStep; }

float PhysicsStepFraction() { return std::clamp(static_cast<float>(state->owedToPhysics / kPhysicsStep), 0.0f, 1.0f); }

}  // namespace plumopal::Time
