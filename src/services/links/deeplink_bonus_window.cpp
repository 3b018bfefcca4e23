/*
 * Shows the bonus, plays its jingle once and reports acceptance through `onClose`. If the game is
 * paused or quits while the window is visible, a preference marks the bonus as pending.
 */
#include "services/links/deeplink_bonus_window.h"

#include <utility>

#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"

namespace plumopal {

DeeplinkBonusWindow::DeeplinkBonusWindow(Setup setup)
    : Window({.hideOnAwake = true}),
      _acceptButton(setup.acceptButton),
      _clotheImage(setup.clotheImage),
      _sfx(std::move(setup.sfx)) {}

void DeeplinkBonusWindow::SetClotheIcon(std::shared_ptr<const Sprite> sprite) {
  _clotheImage->SetSprite(std::move(sprite));
}

void DeeplinkBonusWindow::Close() {
  if (!IsVisible()) return;
  // Raised before hiding, so listeners still find the window visible.
  onClose.Raise();
  Window::Close();
}

void DeeplinkBonusWindow::DoShow() {
  if (std::exchange(_hasBeenShown, true)) return;
  SoundManager::PlaySfx(_sfx);
  // Drops whatever was attached to the button before, so that one tap leads to `Close` alone.
  _acceptButton->Clicked().RemoveAllListeners();
  _acceptButton->Clicked().Subscribe(*this, [this] { Close(); });
}

void DeeplinkBonusWindow::OnPause(bool isPaused) {
  // The engine saves the preferences right after.
  if (isPaused && IsVisible()) Prefs().SetInt(GameManager::kDeeplinkBonusPendingKey, 1);
}

}  // namespace plumopal
