/*
 * Plays the button's sounds through subscriptions owned by the component, whose object must
 * already have a `Button` in `OnCreate`.
 */
#include "core/ui/button_add_ons.h"

#include "core/audio/sound_manager.h"

namespace plumopal {

void ButtonSound::OnCreate() {
  Button& button = *Owner().Get<Button>();
  button.Clicked().Subscribe(*this, [this] { SoundManager::PlaySfx(_clip); });
  button.Refused().Subscribe(*this, [] { SoundManager::PlaySfx(SoundManager::kRefusedSound); });
}

}  // namespace plumopal
