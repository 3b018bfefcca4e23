/*
 * Moves a tool between its animator's states, which also serve as the record of whether it is
 * hidden, since the class keeps no flag.
 */
#include "farm/tools/farm_tool.h"

#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "farm/farm_manager.h"

namespace plumopal {

void FarmTool::OnStart() { FarmManager::IsTutorialCompleted() ? Show() : Hide(); }

void FarmTool::Show() { _animator->Play("Visible"); }
void FarmTool::Hide() { _animator->Play("Hidden"); }
void FarmTool::Shake() { _animator->Play("Shaking"); }

void FarmTool::FallFromTop() {
  // A tool already in view ignores the call, so the tutorial can ask for the fall in more than one
  // step.
  if (!_animator->IsInState("Hidden")) return;
  _animator->Play("Falling");
  SoundManager::PlaySfx(_fallSound);
}

}  // namespace plumopal
