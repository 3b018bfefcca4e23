#pragma once

#include <array>
#include <string>

#include "core/model/currency_price.h"
#include "farm/beds/bed_state.h"

/// Names and prices the four potions.
namespace plumopal::BufsBuilder {

inline constexpr BufType TutorialBuf = BufType::GROW_POTION;

constexpr std::array<BufType, 4> GetAllBufTypes() {
  return {BufType::GROW_POTION, BufType::WATER_POTION, BufType::WEED_POTION, BufType::AUTO_WATERING};
}

std::string GetBufId(BufType type);
/// Of its icon.
std::string GetBufPath(BufType type);

// A potion that the configuration does not price is reported as missing, and is free.
/// Half the configured price, rounded down.
MCurrencyPrice GetBufPrice(BufType type);
/// For a player who lacks the coins.
MCurrencyPrice GetBufForcePrice(BufType type);

}  // namespace plumopal::BufsBuilder
