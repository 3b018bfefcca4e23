/*
 * Shows one shared window with the reason a purchase was refused, with or without a price button.
 * The static calls all end in `ShowMessageOnly`, which sets the text and shows the window; the
 * priced ones then turn the button back on and store the callback. A press on the price button
 * goes through `Accept`, while the close button or a newly loaded scene drops the callback without
 * running it.
 */
#include "meta/warnings/buy_reject_window.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/ui/localization.h"
#include "meta/widgets/price_button.h"

namespace plumopal {

using LocalizationUtil::Tr;

void BuyRejectWindow::OnCreate() {
  Window::OnCreate();
  if (!BecomeInstance()) return;
  _close->Clicked().Subscribe(*this, [this] { Close(); });
  _priceButton->Button().Clicked().Subscribe(*this, [this] { Accept(); });
  // The callback belongs to something in the scene.
  Scenes::Loaded().Subscribe(*this, [this](const std::string&) { Close(); });
}

// Takes the callback out before closing, because `DoClose` clears the member. It runs last, so it
// can open this window again and the new callback is not wiped.
void BuyRejectWindow::Accept() {
  const Action callback = std::move(_callback);
  Close();
  if (callback) callback();
}

void BuyRejectWindow::ShowStatic(std::string message, MCurrencyPrice price, Action callback) {
  ShowMessageOnly(std::move(message));
  BuyRejectWindow& window = Instance();
  window._priceButton->Owner().SetActive(true);
  window._priceButton->SetPrice(price);
  window._callback = std::move(callback);
}

void BuyRejectWindow::ShowStatic(std::string message, int count, Action callback) {
  ShowStatic(std::move(message), MCurrencyPrice::CreatePremiumPrice(count), std::move(callback));
}

void BuyRejectWindow::ShowMessageOnly(std::string message) {
  BuyRejectWindow& window = Instance();
  window._priceButton->Owner().SetActive(false);
  window._msg->SetValue(std::move(message));
  window.Show();
}

void BuyRejectWindow::ShowLowLevel(int level, MCurrencyPrice price, Action callback) {
  ShowStatic(Tr("levelRequired", {}, level) + "\n" + Tr("wantWait"), price, std::move(callback));
}

void BuyRejectWindow::ShowNotEnoughCoins(int value, Action callback) {
  ShowStatic(Tr("needMoney") + "\n" + Tr("buyForPrem"), value, std::move(callback));
}

void BuyRejectWindow::ShowNotEnoughTickets() { ShowMessageOnly(Tr("needTickets")); }

}  // namespace plumopal
