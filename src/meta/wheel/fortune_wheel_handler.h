#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"
#include "engine/time/task.h"
#include "core/ui/window.h"
#include "meta/wheel/fortune_wheel_state.h"
#include "meta/wheel/wheel_reward.h"

namespace plumopal {

class AudioClip;
class AudioSource;
class Button;
class FortuneWheelMarker;
class FortuneWheelRewardWindowHandler;
class Image;
class Text;
class WheelRewardSector;

/// The living room's wheel of prizes. A day of spins begins with its first spin and lasts 24 hours: the first spin
/// is free, the second follows a video (and is passed over while none is loaded), the third to fifth cost 10, 20 and
/// 40 tickets, and then the wheel rests until the day ends. A spin draws a sector by chance, turns the wheel onto it
/// and pays its prize once, even when the turn is cut short.
class FortuneWheelHandler final : public Window {
 public:
  using RewardType = WheelRewardType;
  using Reward = WheelReward;

  struct Setup {
    Window::Setup window;
    Ref<Button> closeButton;
    Ref<Button> spinButton;
    /// The price, or what the spin costs instead.
    Ref<Text> spinButtonText;
    Ref<Image> spinButtonAdsImage;
    Ref<Image> spinButtonFlowerImage;
    Ref<Image> spinButtonTicketImage;
    /// Turns about the view axis; the sectors' views are below it.
    Ref<Object> wheel;
    /// The share of the turn made over the share of its time, both 0 to 1.
    Curve animationCurve;
    /// The flower of the spins made so far, 0 to 5.
    std::vector<std::string> flowerSprites;
    Ref<FortuneWheelRewardWindowHandler> rewardWindowHandler;
    Ref<FortuneWheelMarker> marker;
    /// Adds an empty sector view under the wheel.
    std::function<WheelRewardSector&()> addSector;
    std::vector<Reward> rewards;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> spinSound;
  };

  explicit FortuneWheelHandler(Setup setup);

  /// Runs the callback once the wheel has loaded its state, at once if it has.
  static void Check(Lifetime& waiter, std::function<void()> callback);
  static bool IsLoad();
  /// Five spins made in the present day.
  static bool IsCooldown();

  void SpinButtonPressed();
  bool IsSpinning() const { return _isSpinning; }
  int SpinnedTimes() const { return _state.spinnedTimes; }

  /// The rest after the fifth spin begins; it ends.
  Event<> CooldownStarted;
  Event<> CooldownEnded;

 private:
  void OnCreate() override;
  void DoClose() override;

  void ChangeJackpotChance();
  void LoadTime();
  void SaveTime() const { _state.Save(); }
  void CheckTime();
  void UpdateUI();
  void InitSpin();
  Routine Turn(float angle, float duration);
  void SetRotation(float rotation);
  /// Pays the spin under way; `isShown` with the prize window.
  void SetReward(const Reward& reward, bool isShown);

  Ref<Button> _closeButton;
  Ref<Button> _spinButton;
  Ref<Text> _spinButtonText;
  Ref<Image> _spinButtonAdsImage;
  Ref<Image> _spinButtonFlowerImage;
  Ref<Image> _spinButtonTicketImage;
  Ref<Object> _wheel;
  Curve _animationCurve;
  std::vector<std::string> _flowerSprites;
  Ref<FortuneWheelRewardWindowHandler> _rewardWindowHandler;
  Ref<FortuneWheelMarker> _marker;
  std::function<WheelRewardSector&()> _addSector;
  std::vector<Reward> _rewards;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<const AudioClip> _spinSound;

  FortuneWheelState _state;
  bool _isSpinning = false;
  Reward _item;
  /// Degrees, 0 to 360.
  float _rotation = 0;
  float _landing = 0;
  Subscription _turn;
};

}  // namespace plumopal
