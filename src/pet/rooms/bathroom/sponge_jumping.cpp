/*
 * Asks for another paced hop in every frame in which the orientation tracker is off and the need
 * for a wash is critical.
 */
#include "pet/rooms/bathroom/sponge_jumping.h"

#include "engine/animation/animator.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/bathroom/orientation_tracker.h"

namespace plumopal {

bool SpongeJumping::IsSpongeTaken() const { return Owner().Get<OrientationTracker>()->IsEnabled(); }

void SpongeJumping::OnFrame() {
  if (!IsSpongeTaken() && NeedsManager::Wash().IsCritical.Value()) _hint.Repeat(*Owner().Get<Animator>(), "spongeanim");
}

}  // namespace plumopal
