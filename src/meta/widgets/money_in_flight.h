#pragma once

#include "core/model/currency_price.h"

namespace plumopal {

/// Money that is paid already but still flies, as pictures, to a wallet. Every wallet's counter shows the balance less
/// what is in the air, so that a child sees each coin arrive; the balance itself is never held back.
class MoneyInFlight {
 public:
  /// What of that currency is in the air; 0 when no flight is under way.
  static int Of(ECurrency currency);

  /// Call once the money is in the balance, and `Land` the same money when it reaches its counter or is lost.
  static void TakeOff(MCurrencyPrice money);
  static void Land(MCurrencyPrice money);
};

}  // namespace plumopal
