/*
 * Connects the four numbers to their texts, icon blinks and life pictures, and passes the pause
 * click on as an event. Showing and hiding only switch the canvas, so the numbers are still
 * followed while it is hidden.
 */
#include "minigames/shared/mini_game_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "core/constants/animator_keys.h"

namespace plumopal {
namespace {

constexpr Color kDisabledEggColor{0.5f, 0.5f, 0.5f, 0.5f};

void BlinkAtEachValue(const Observable<int>& number, Animator& icon) {
  // The icon is both the subscriber and captured by reference, so the subscription must not
  // outlast it.
  number.Subscribe(icon, [&icon](int) { icon.SetTrigger(AnimatorKeys::minigameUiIconBlink); });
}

}  // namespace

void ShowNumber(const Observable<int>& number, Text& text) {
  number.Subscribe(text, [&text](int value) { text.SetValue(std::to_string(value)); });
}

void MiniGameUi::Show() { _parts.mainCanvas->SetEnabled(true); }

void MiniGameUi::Hide() { _parts.mainCanvas->SetEnabled(false); }

void MiniGameUi::OnCreate() {
  _parts.levelIndicatorObj->SetActive(_parts.needLevelIndicator);
  _parts.healthValue->SetActive(_parts.healthType == EHealthType::DEFAULT);
  _parts.healthEggs->SetActive(_parts.healthType == EHealthType::EGGS);
  _parts.pauseButton->Clicked().Subscribe(*this, [this] { onPauseButtonClick.Raise(); });

  ShowNumber(health, *_parts.healthValueText);
  ShowNumber(coins, *_parts.coinValueText);
  ShowNumber(score, *_parts.scoreValueText);
  ShowNumber(level, *_parts.levelValueText);
  BlinkAtEachValue(coins, *_parts.coinIconAnimator);
  BlinkAtEachValue(health, *_parts.healthIconAnimator);
  health.Subscribe(*this, [this](int value) { SetHealthEggs(value); });
}

void MiniGameUi::SetHealthEggs(int value) {
  // Lights the first pictures up to the value: with five pictures and 3 lives, two are dimmed. A
  // value above the list's size lights them all, and an empty list is left alone.
  for (int i = 0; i < std::ssize(_parts.healthEggsList); ++i) {
    _parts.healthEggsList[i]->SetTint(i < value ? kWhite : kDisabledEggColor);
  }
}

}  // namespace plumopal
