/*
 * Shows a granted reward in front of a board until its button is tapped. Pop makes the object and
 * calls ShowPopup, which swaps the canvases; OnFrame then counts the number up. A tap runs Hide,
 * which only starts the closing animations, and OnFrame waits for the background's to end before
 * it brings the board back and destroys the popup.
 */
#include "meta/tasks/views/daily_reward_popup.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/tasks/views/task_pictures.h"

namespace plumopal {

DailyRewardPopup::DailyRewardPopup(const Setup& setup)
    : _canvas(setup.canvas),
      _button(setup.button),
      _image(setup.image),
      _text(setup.text),
      _canvasAnimator(setup.canvasAnimator),
      _bgAnimator(setup.bgAnimator),
      _flagsAnimator(setup.flagsAnimator) {}

void DailyRewardPopup::Pop(const Template& popup, const DailyReward& reward, Object& overlayCanvas) {
  // Hiding the overlay canvas hides what is under it too, so the popup goes under the canvas's
  // parent when there is one.
  Object& stage = overlayCanvas.Parent() ? *overlayCanvas.Parent() : overlayCanvas;
  stage.AddChild("rewardPopup", popup).Get<DailyRewardPopup>()->ShowPopup(reward, overlayCanvas);
}

void DailyRewardPopup::OnCreate() {
  _button->Clicked().Subscribe(*this, [this] { Hide(); });
}

void DailyRewardPopup::ShowPopup(const DailyReward& reward, Object& overlayCanvas) {
  _overlayCanvas = overlayCanvas;
  _amount = std::max(reward.Amount, 0);
  _countTime = 0;
  ShowAmount(0);
  if (auto sprite = RewardSprite(reward)) _image->SetSprite(std::move(sprite));
  _canvas->SetActive(true);
  overlayCanvas.SetActive(false);
  OnShown.Raise(reward);
}

void DailyRewardPopup::OnFrame() {
  if (_countTime < kCountSeconds) {
    _countTime += Time::Delta(Time::Base::Real);
    // Capped at 1 so that the count ends on the exact amount. Halfway, at 0.45 s, the share is 0.5
    // and an amount of 100 shows as 75.
    const float share = std::min(_countTime / kCountSeconds, 1.0f);
    // Fast at first and slowing down, as a counter that settles.
    ShowAmount(static_cast<int>(std::round(static_cast<float>(_amount) * (1 - (1 - share) * (1 - share)))));
  }
  if (!_isHiding || !_bgAnimator->IsInState("bg_closed")) return;
  if (_overlayCanvas) _overlayCanvas->SetActive(true);
  Owner().Destroy();
  _isHiding = false;
}

void DailyRewardPopup::Hide() {
  // A second tap must not set the triggers again while the popup closes.
  if (_isHiding) return;
  _isHiding = true;
  for (Animator* animator : {_canvasAnimator.Get(), _bgAnimator.Get(), _flagsAnimator.Get()}) {
    animator->SetTrigger("Hide");
  }
}

void DailyRewardPopup::ShowAmount(int amount) {
  // A reward without an amount shows no number at all, not even a 0 while it counts.
  _text->SetValue(_amount > 0 ? std::to_string(amount) : "");
}

}  // namespace plumopal
