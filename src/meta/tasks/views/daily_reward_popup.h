#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/object.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

class Animator;
class Button;
class Image;
class Text;

/// Celebrates a reward that has just been granted, in front of the board, which it hides meanwhile. Made from its
/// template for one reward; once its closing animation is over it shows the board again and destroys itself.
class DailyRewardPopup final : public Component {
 public:
  struct Setup {
    /// Inactive until the popup shows.
    Ref<Object> canvas;
    Ref<Button> button;
    Ref<Image> image;
    /// Counts up to the amount.
    Ref<Text> text;
    // Each has the trigger "Hide"; the background's closing ends in the state "bg_closed".
    Ref<Animator> canvasAnimator;
    Ref<Animator> bgAnimator;
    Ref<Animator> flagsAnimator;
  };

  explicit DailyRewardPopup(const Setup& setup);

  /// Makes a popup from the template beside the canvas, and shows it.
  static void Pop(const Template& popup, const DailyReward& reward, Object& overlayCanvas);

  void ShowPopup(const DailyReward& reward, Object& overlayCanvas);

  /// Raised as the popup shows, for the sound and the sparkle.
  Event<DailyReward> OnShown;

 private:
  /// How long the amount counts up.
  static constexpr float kCountSeconds = 0.9f;

  void OnCreate() override;
  void OnFrame() override;
  void Hide();
  void ShowAmount(int amount);

  Ref<Object> _canvas;
  Ref<Button> _button;
  Ref<Image> _image;
  Ref<Text> _text;
  Ref<Animator> _canvasAnimator;
  Ref<Animator> _bgAnimator;
  Ref<Animator> _flagsAnimator;
  Ref<Object> _overlayCanvas;
  int _amount = 0;
  float _countTime = 0;
  bool _isHiding = false;
};

}  // namespace plumopal
