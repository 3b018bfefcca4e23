#pragma once

#include <string>

#include "scenes/kit/buttons.h"

namespace plumopal {

class CurrencyView;
class PriceButton;

CurrencyView& AddCurrencyView(UiParent parent, const Placement& placement);
/// A green pill with a currency's icon and an amount.
PriceButton& AddPriceButton(UiParent parent, std::string name, const Placement& placement);

}  // namespace plumopal
