/*
 * Runs the sale of the sleep elixir, from the price shown to the rest gained. `Show` fixes the
 * price, `Buy` first tries that price and then may offer crystals instead, and `TryToSell` charges
 * the profile and applies the potion. The tiredness level drives the bar and the button
 * throughout, and closes the window once the pet is fully rested.
 */
#include "pet/rooms/bedroom/instant_sleep_window.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "meta/warnings/buy_reject_window.h"
#include "meta/widgets/price_button.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr float kElixirRest = 50;

}  // namespace

void InstantSleepWindow::OnCreate() {
  Window::OnCreate();
  if (!BecomeInstance()) return;
  _close->Clicked().Subscribe(*this, [this] { Close(); });
  _priceButton->Button().Clicked().Subscribe(*this, [this] { Buy(); });
  NeedsManager::Check(*this, [this] {
    NeedsManager::Tiredness().Level.Subscribe(*this, [this](float level) { OnTirednessChanged(level); });
  });
}

void InstantSleepWindow::OnTirednessChanged(float level) {
  _rest->SetValue(level / ANeed::MaxLevel);
  // The button works only while at least 50 points of rest are missing, which is what one elixir
  // gives.
  _priceButton->Button().SetInteractable(level <= ANeed::MaxLevel - kElixirRest);
  if (level != ANeed::MaxLevel) return;
  Close();
  BuyRejectWindow::CloseStatic();
}

void InstantSleepWindow::Show() {
  const MCurrencyPrice listed = GameModel::Data().SleepElixirPrice;
  // Kept in a field so that `Buy` charges exactly the halved price that the button shows.
  _price = {listed.Currency, listed.Value / 2};
  _priceButton->SetPrice(_price);
  Window::Show();
}

void InstantSleepWindow::Buy() {
  if (TryToSell(_price)) return;
  // A premium price has no second currency to fall back on.
  if (_price.IsPremiumPrice()) return Close();
  const auto crystals = MCurrencyPrice::CreatePremiumPrice(GameModel::Data().SleepElixirAlternativePrice.Value);
  BuyRejectWindow::ShowNotEnoughCoins(crystals, [this, crystals] { TryToSell(crystals); });
}

bool InstantSleepWindow::TryToSell(MCurrencyPrice price) {
  Profile& profile = GameManager::Profile();
  if (!profile.IsEnoughtMoney(price)) return false;
  // Payment comes after this check. A refusal still returns true, so `Buy` does not go on to offer
  // crystals for it.
  if (NeedsManager::Instance().PassesGate(ENeedType::TIREDNESS)) {
    profile.Buy(price);
    ApplySleepPotion();
  } else {
    Close();
  }
  return true;
}

void InstantSleepWindow::ApplySleepPotion() {
  OnApplied.Raise();
  NeedsManager::Instance().IncreaseNeed(ENeedType::TIREDNESS, kElixirRest);
}

}  // namespace plumopal
