#include "core/ui/button_add_ons.h"

#include "core/audio/sound_manager.h"

namespace plumopal {

void ButtonSound::OnCreate() {
  Owner().Get<Button>()->Clicked().Subscribe(*this, [this] { SoundManager::PlaySfx(_clip); });
}

}  // namespace plumopal
