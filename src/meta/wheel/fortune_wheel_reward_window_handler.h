#pragma once

#include <memory>

#include "engine/reactive/event.h"
#include "engine/reactive/observable.h"
#include "engine/scene/object.h"
#include "meta/wheel/wheel_reward.h"

namespace plumopal {

class AudioClip;
class AudioSource;
class Button;
class Text;

/// The little window that shows what a spin has won. Its button closes it.
class FortuneWheelRewardWindowHandler final : public Component {
 public:
  struct Setup {
    /// The window's canvas, inactive while it is hidden.
    Ref<Object> window;
    Ref<Button> button;
    // Each shows while its amount is not 0.
    Ref<Object> rewardCrystal;
    Ref<Object> rewardCoin;
    Ref<Object> rewardTicket;
    Ref<Text> rewardValueCrystal;
    Ref<Text> rewardValueCoin;
    Ref<Text> rewardValueTicket;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> rewardSound;
  };

  explicit FortuneWheelRewardWindowHandler(Setup setup);

  bool IsVisible() const { return _window->IsActive(); }
  /// Shows the prize, which has been paid.
  void Show(const WheelPrize& prize);
  void Hide();

  Observable<int> coinsValue;
  Observable<int> crystalsValue;
  Observable<int> ticketsValue;
  /// Raised after the window is shown.
  Event<> OnShow;
  /// Raised after the window is hidden.
  Event<> OnHide;

 private:
  void OnCreate() override;

  Ref<Object> _window;
  Ref<Button> _button;
  Ref<Object> _rewardCrystal;
  Ref<Object> _rewardCoin;
  Ref<Object> _rewardTicket;
  Ref<Text> _rewardValueCrystal;
  Ref<Text> _rewardValueCoin;
  Ref<Text> _rewardValueTicket;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<const AudioClip> _rewardSound;
};

}  // namespace plumopal
