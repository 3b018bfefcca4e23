/*
 * Shows the amounts of one prize and announces when it appears and goes. `OnCreate` ties each
 * observable amount to its text, so `Show` only sets the numbers and picks the rows to display.
 * The wheel listens to `OnHide` to close itself when its spins are used up.
 */
#include "meta/wheel/fortune_wheel_reward_window_handler.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace plumopal {

FortuneWheelRewardWindowHandler::FortuneWheelRewardWindowHandler(Setup setup)
    : _window(setup.window),
      _button(setup.button),
      _rewardCrystal(setup.rewardCrystal),
      _rewardCoin(setup.rewardCoin),
      _rewardTicket(setup.rewardTicket),
      _rewardValueCrystal(setup.rewardValueCrystal),
      _rewardValueCoin(setup.rewardValueCoin),
      _rewardValueTicket(setup.rewardValueTicket),
      _audioSource(setup.audioSource),
      _rewardSound(std::move(setup.rewardSound)) {}

void FortuneWheelRewardWindowHandler::OnCreate() {
  _button->Clicked().Subscribe(*this, [this] { Hide(); });
  const auto writeInto = [this](const Observable<int>& value, Ref<Text> text) {
    // The text is captured by value, since the listener outlives this helper's parameters.
    value.Subscribe(*this, [text](int amount) { text->SetValue(std::to_string(amount)); });
  };
  writeInto(coinsValue, _rewardValueCoin);
  writeInto(crystalsValue, _rewardValueCrystal);
  writeInto(ticketsValue, _rewardValueTicket);
}

void FortuneWheelRewardWindowHandler::Show(const WheelPrize& prize) {
  coinsValue.Set(prize.coins);
  crystalsValue.Set(prize.crystals);
  ticketsValue.Set(prize.tickets);
  _window->SetActive(true);
  // A jackpot can light two rows, coins and crystals; a ticket prize lights one.
  _rewardCoin->SetActive(prize.coins != 0);
  _rewardCrystal->SetActive(prize.crystals != 0);
  _rewardTicket->SetActive(prize.tickets != 0);
  _audioSource->PlayOneShot(_rewardSound);
  OnShow.Raise();
}

void FortuneWheelRewardWindowHandler::Hide() {
  // Keeps `OnHide` from being raised again for a window that is already hidden.
  if (!IsVisible()) return;
  _window->SetActive(false);
  OnHide.Raise();
}

}  // namespace plumopal
