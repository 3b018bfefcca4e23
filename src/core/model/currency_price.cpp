/*
 * Names a price's currency, and raises a price for a player below the required level by a
 * multiplier from the loaded configuration.
 */
#include "core/model/currency_price.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/model/game_model.h"

namespace plumopal {

std::string_view MCurrencyPrice::CurrencyName() const {
  switch (Currency) {
    case ECurrency::NORMAL: return "coin";
    case ECurrency::PREMIUM: return "crystal";
    case ECurrency::TICKET: return "ticket";
  }
  return {};
}

int MCurrencyPrice::GetPriceIncreasedByLevelLock(int priceValue, int tradeLockLevel, int userLevel) {
  if (priceValue == 0) return 0;
  // Single precision is part of the rule: 25 crystals, one level early, come to 31 and not 30.
  const auto missingLevels = static_cast<float>(std::int64_t{tradeLockLevel} - userLevel);
  // Never below 1, so a player at or above the level, with zero or negative missing levels, pays
  // the plain price.
  const float factor = std::max(GameModel::Data().LevelLockPriceMultiplier * missingLevels, 1.0f);
  const float price = std::ceil(factor * static_cast<float>(priceValue));
  using Limits = std::numeric_limits<int>;
  // A double holds both int limits exactly, and casting a float beyond them would be undefined.
  return static_cast<int>(std::clamp<double>(price, Limits::min(), Limits::max()));
}

}  // namespace plumopal
