#pragma once

#include <vector>

#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/singleton.h"
#include "core/model/currency_price.h"
#include "core/ui/window.h"

namespace plumopal {

class Animator;
class Button;
class CurrencyView;
class DailyBonusView;
class Text;

/// Pays the next rung of the daily bonus's ladder once a calendar day, at twice its configured reward. It opens by
/// itself in the living room on a day with no claim, and from the display's button at any time.
///
/// The animator takes the triggers "Show" and "Close"; its closing state must end in `Close`.
class DailyBonusHWND final : public Singleton<DailyBonusHWND, Window> {
 public:
  struct Setup {
    Ref<CurrencyView> rewardIcon;
    Ref<Text> rewardAmount;
    Ref<Button> claimButton;
    Ref<Button> closeButton;
    Ref<Animator> animator;
    /// Shown once today is claimed.
    Ref<Object> tomorrow;
    /// A row of cells that shows the ladder a page at a time; those past its last rung are hidden.
    std::vector<Ref<DailyBonusView>> days;
  };

  explicit DailyBonusHWND(Setup setup);

  using Window::Show;
  /// `manual` for the player's button, which gives the window a close button. Nothing before the end of the main
  /// tutorial, with no rung configured, or while the window is open.
  void Show(bool manual);
  /// Plays the closing animation, at whose end the window closes.
  void DelayedClose();

  /// The reward has been paid; the window is on its way out.
  Event<MCurrencyPrice> OnClaimed;

 private:
  void OnCreate() override;
  void DrawDays(std::size_t next);
  void Claim();

  Ref<CurrencyView> _rewardIcon;
  Ref<Text> _rewardAmount;
  Ref<Button> _claimButton;
  Ref<Button> _closeButton;
  Ref<Animator> _animator;
  Ref<Object> _tomorrow;
  std::vector<Ref<DailyBonusView>> _days;

  MCurrencyPrice _offered;
  /// The cell of the offered rung.
  Ref<DailyBonusView> _offeredDay;
  Subscription _claiming;
  Subscription _closing;
};

}  // namespace plumopal
