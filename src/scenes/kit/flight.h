#pragma once

#include <memory>

#include "engine/ui/widgets.h"
#include "core/model/currency_price.h"

namespace plumopal {

class Sprite;

/// Tosses that many copies of a picture out of the middle of the parent. One by one they swoop to `goal`, an element
/// of any overlay, and remove themselves.
void SendFlying(UiParent parent, const std::shared_ptr<const Sprite>& picture, int count, float size, Object& goal);

/// The same for money that is in the balance already. It is shared out among the pictures, and the wallets' counters
/// take in each share as its picture lands, or as it is lost with its overlay.
void SendMoneyFlying(UiParent parent, const std::shared_ptr<const Sprite>& picture, MCurrencyPrice money, int count,
                     float size, Object& goal);

}  // namespace plumopal
