#include "core/ui/button_add_ons.h"

#include <string_view>

#include "core/audio/sound_manager.h"

namespace plumopal {

namespace {

/// What a greyed button says when it is pressed all the same: not now.
constexpr std::string_view kRefusedClip = "Sounds/Ui/denied";

}  // namespace

void ButtonSound::OnCreate() {
  Button& button = *Owner().Get<Button>();
  button.Clicked().Subscribe(*this, [this] { SoundManager::PlaySfx(_clip); });
  button.Refused().Subscribe(*this, [] { SoundManager::PlaySfx(kRefusedClip); });
}

}  // namespace plumopal
