/*
 * Passes a price's currency to the icon view and its value to the text; the button is looked up on
 * the same object at each call.
 */
#include "meta/widgets/price_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plumopal {

void CurrencyView::SetCurrency(ECurrency currency) {
  const auto shown = static_cast<std::size_t>(currency);
  // A currency without an icon leaves the icons as they were.
  if (shown >= _images.size()) return;
  for (std::size_t i = 0; i < _images.size(); ++i) _images[i]->SetEnabled(i == shown);
}

Button& PriceButton::Button() const { return *Owner().Get<plumopal::Button>(); }

void PriceButton::SetPrice(MCurrencyPrice price) {
  _currencyView->SetCurrency(price.Currency);
  _priceText->SetValue(std::to_string(price.Value));
}

}  // namespace plumopal
