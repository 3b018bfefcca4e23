#pragma once

#include <memory>
#include <string>

#include "engine/reactive/event.h"
#include "core/ui/window.h"

namespace plumopal {

class Button;
class Image;
class Sprite;

/// Announces the one-time bonus of a link: a suit, coins and crystals. Its only way out is the accept button, which
/// closes it; whoever listens to `onClose` grants the bonus. A run that ends, or goes to the background, while it is
/// still open leaves the bonus pending again, so that a player who never accepted it is asked again next time.
class DeeplinkBonusWindow final : public Window {
 public:
  struct Setup {
    Ref<Button> acceptButton;
    Ref<Image> clotheImage;
    /// The jingle, by its resource path.
    std::string sfx;
  };

  explicit DeeplinkBonusWindow(Setup setup);

  void SetClotheIcon(std::shared_ptr<const Sprite> sprite);
  /// Raises `onClose`, then hides the window. Nothing while it is hidden, so a second tap grants nothing.
  void Close() override;

  Event<> onClose;

 protected:
  /// The first showing plays the jingle and makes the accept button close the window.
  void DoShow() override;

 private:
  void OnPause(bool isPaused) override;
  void OnQuit() override { OnPause(true); }

  Ref<Button> _acceptButton;
  Ref<Image> _clotheImage;
  std::string _sfx;
  bool _hasBeenShown = false;
};

}  // namespace plumopal
