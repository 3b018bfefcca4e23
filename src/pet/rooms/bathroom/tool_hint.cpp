/*
 * Alternates between switching off an animator that is back in its waiting state and, more than
 * four seconds later, switching it on to play the hop.
 */
#include "pet/rooms/bathroom/tool_hint.h"

#include "engine/animation/animator.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

constexpr double kPause = 4;

}  // namespace

void ToolHint::Repeat(Animator& animator, std::string_view state) {
  if (animator.IsEnabled()) {
    if (!animator.IsInState("StillState")) return;
    _lastJump = Time::Now();
    animator.SetEnabled(false);
  } else if (Time::Now() - _lastJump > kPause) {
    animator.SetEnabled(true);
    animator.Play(state);
  }
}

}  // namespace plumopal
