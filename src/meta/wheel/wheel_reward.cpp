/*
 * Draws a sector, turns it into amounts, pays them, and converts a reward to and from its saved
 * text. `PrizeOf` is the one place where a jackpot gets its amounts, so paying and showing can
 * share its result.
 */
#include "meta/wheel/wheel_reward.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"

namespace plumopal {

const WheelReward& PickWheelReward(std::span<WheelReward> rewards, float r) {
  // Reorders the caller's sectors; equal chances keep their order. With chances 0.2, 0.5 and 0.3
  // and `r` at 0.6, the sums run 0.5, 0.8, and the sector of 0.3 wins.
  std::ranges::stable_sort(rewards, std::ranges::greater(), &WheelReward::chance);
  float sum = 0;
  for (const WheelReward& reward : rewards) {
    sum += reward.chance;
    if (r <= sum) return reward;
  }
  return rewards.back();
}

WheelPrize PrizeOf(const WheelReward& reward) {
  switch (reward.rewardType) {
    case WheelRewardType::COIN: return {.coins = reward.value};
    case WheelRewardType::CRYSTAL: return {.crystals = reward.value};
    case WheelRewardType::TICKET: return {.tickets = reward.value};
    case WheelRewardType::JACKPOT:
      return {.coins = GameModel::Data().FortuneWheelJackpotCoins,
              .crystals = GameModel::Data().FortuneWheelJackpotCrystals};
  }
  return {};
}

void PayWheelPrize(const WheelPrize& prize) {
  Profile& profile = GameManager::Profile();
  if (prize.coins != 0) profile.AddCurrency(prize.coins, ECurrency::NORMAL);
  if (prize.crystals != 0) profile.AddCurrency(prize.crystals, ECurrency::PREMIUM);
  if (prize.tickets != 0) profile.AddCurrency(prize.tickets, ECurrency::TICKET);
}

std::string ToText(const WheelReward& reward) {
  // Chance and angle are left out, as paying needs only the type and the value.
  return fmt::format("{} {}", static_cast<int>(reward.rewardType), reward.value);
}

std::optional<WheelReward> ParseWheelReward(std::string_view text) {
  int type = -1;
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [typeEnd, typeError] = std::from_chars(text.data(), end, type);
  // The end is tested before the character is read, as a view need not have one there. "3" and "3
  // 5x" are both refused.
  if (typeError != std::errc() || typeEnd == end || *typeEnd != ' ') return std::nullopt;
  const auto [valueEnd, valueError] = std::from_chars(typeEnd + 1, end, value);
  if (valueError != std::errc() || valueEnd != end) return std::nullopt;
  // Checked before the cast; `TICKET` has to stay the highest type for this bound to hold.
  if (type < 0 || type > static_cast<int>(WheelRewardType::TICKET)) return std::nullopt;
  return WheelReward{.rewardType = static_cast<WheelRewardType>(type), .value = value};
}

}  // namespace plumopal
