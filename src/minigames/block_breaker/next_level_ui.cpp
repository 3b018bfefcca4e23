/*
 * Shows a level number with its animation and sound, and passes the animator's "ended" event on to
 * the listeners of AnimationEnded.
 */
#include "minigames/block_breaker/next_level_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "minigames/block_breaker/ark_effects.h"

namespace plumopal {

void NextLevelUI::OnCreate() {
  _parts.animator->OnEvent(*this, "ended", [this] { AnimationEnded.Raise(); });
}

void NextLevelUI::Show(int level) {
  _parts.nextLevelText->SetValue(std::to_string(level));
  _parts.animator->SetTrigger("Play");
  ArkEffects::Play("level");
}

}  // namespace plumopal
