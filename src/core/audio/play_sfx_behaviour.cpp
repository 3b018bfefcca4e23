/*
 * Plays a clip from the setup when an animator state is entered, and does nothing when the list is
 * empty, which ChooseClip relies on.
 */
#include "core/audio/play_sfx_behaviour.h"

#include "engine/base/random.h"
#include "core/audio/sound_manager.h"

namespace plumopal {

void PlaySfxBehaviour::OnStateEnter(Animator& /*animator*/) {
  if (_setup.clips.empty()) return;
  SoundManager::PlaySfx(ChooseClip(), _setup.looped, _setup.priority, _setup.volume);
}

const std::string& PlaySfxBehaviour::ChooseClip() const {
  if (!_setup.looped || _setup.random) return Random::Shared().Pick(_setup.clips);
  // An index outside the list falls back to the first clip: with three clips, 3 and -1 both give
  // 0.
  const bool isListed = _setup.index >= 0 && _setup.index < std::ssize(_setup.clips);
  return _setup.clips[isListed ? _setup.index : 0];
}

}  // namespace plumopal
