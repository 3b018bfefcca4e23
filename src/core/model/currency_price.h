#pragma once

#include <string_view>

#include "core/model/enums.h"

namespace plumopal {

/// An amount of one currency.
struct MCurrencyPrice {
  ECurrency Currency = ECurrency::NORMAL;
  int Value = 0;

  static constexpr MCurrencyPrice Free() { return {}; }
  static constexpr MCurrencyPrice CreateNormalPrice(int coins) { return {ECurrency::NORMAL, coins}; }
  static constexpr MCurrencyPrice CreatePremiumPrice(int crystals) { return {ECurrency::PREMIUM, crystals}; }
  static constexpr MCurrencyPrice CreateTicketPrice(int tickets) { return {ECurrency::TICKET, tickets}; }

  bool operator==(const MCurrencyPrice&) const = default;

  bool IsFree() const { return Value == 0; }
  bool IsNormalPrice() const { return Currency == ECurrency::NORMAL; }
  bool IsPremiumPrice() const { return Currency == ECurrency::PREMIUM; }
  bool IsTicketPrice() const { return Currency == ECurrency::TICKET; }
  /// "coin", "crystal" or "ticket", for the analytics.
  std::string_view CurrencyName() const;

  /// What a thing costs before its level: the more levels are missing, the dearer.
  static int GetPriceIncreasedByLevelLock(int priceValue, int tradeLockLevel, int userLevel);
  /// The same at the player's level.
  static int GetPriceIncreasedByLevelLock(int priceValue, int tradeLockLevel);
  /// A price in crystals raised by that rule; any other as it is.
  MCurrencyPrice LevelLockIncrease(int priceLockLevel) const;
};

}  // namespace plumopal
