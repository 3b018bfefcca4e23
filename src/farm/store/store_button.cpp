/*
 * Shows one trade and turns taps into its callbacks. `Init` fills the view and subscribes to the
 * tap and to the player's level; from then on the level drives the lock, and the lock chooses
 * between the normal and the early purchase. The lock image's active flag is the only record of
 * that state.
 */
#include "farm/store/store_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/warnings/warning_window.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

/// The tiredness that a tap costs on top of the trade's level.
constexpr float kBaseEffort = 2;

}  // namespace

// Meant to run once for each button, as every call adds another pair of subscriptions.
void StoreButton::Init(Trade trade) {
  _trade = std::move(trade);
  _view.bagImage->Owner().SetActive(_trade.bagBackground);
  _view.mainImageWihtoutBag->Owner().SetActive(!_trade.bagBackground);
  (_trade.bagBackground ? _view.mainImageInBag : _view.mainImageWihtoutBag)->SetSprite(_trade.tradeSprite);
  SetTradePrice(_trade.price);
  SetTradeCount(0);
  _view.button->Clicked().Subscribe(*this, [this] { TryBuy(); });
  GameManager::Profile().Level.Subscribe(*this, [this](int level) { UpdateLock(level); });
}

void StoreButton::SetTradePrice(MCurrencyPrice price) {
  // Being free overrides the currency, so the spade never appears next to a coin or crystal.
  const bool isFree = price.IsFree();
  _view.spadeImage->Owner().SetActive(isFree);
  _view.defaultCurrencyImage->Owner().SetActive(!isFree && price.IsNormalPrice());
  _view.premiumCurrencyImage->Owner().SetActive(!isFree && price.IsPremiumPrice());
  _view.priceText->Owner().SetActive(!isFree);
  _view.priceText->SetValue(std::to_string(price.Value));
}

void StoreButton::SetTradeCount(int count) {
  _view.countBackImage->Owner().SetActive(count != 0);
  _view.countText->SetValue(std::to_string(count));
}

void StoreButton::UpdateLock(int userLevel) {
  // Reaching the level is enough: a trade of level 5 is locked at 4 and open at 5.
  const bool isLocked = userLevel < AccessLevel();
  _view.lockImage->Owner().SetActive(isLocked);
  _view.lockText->SetValue(isLocked ? std::to_string(AccessLevel()) : "");
}

bool StoreButton::IsLocked() const { return _view.lockImage->Owner().IsActive(); }

void StoreButton::TryBuy() const {
  // Level 5 asks for 7, and a trade of level 0 for 2. The effort is taken before the purchase is
  // tried and is not given back if that fails; without enough of it, no callback runs.
  if (!NeedsManager::Instance().DecreaseTiredness(static_cast<float>(AccessLevel()) + kBaseEffort)) {
    WarningWindow::Instance().ForceShowTiredness();
    return;
  }
  // An empty callback, such as that of a locked trade with no early purchase, is skipped, since
  // calling an empty `std::function` throws.
  if (const auto& action = IsLocked() ? _trade.onBuyIgnoreLevel : _trade.onBuyClick) action();
}

}  // namespace plumopal
