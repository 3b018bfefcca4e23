#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plumopal {

enum class WheelRewardType { COIN = 0, CRYSTAL = 1, JACKPOT = 2, TICKET = 3 };

/// One sector of the fortune wheel.
struct WheelReward {
  WheelRewardType rewardType = WheelRewardType::COIN;
  /// The amount; the jackpot's amounts come from the configuration.
  int value = 0;
  /// The weight of the sector in a spin's draw.
  float chance = 0;
  /// Degrees: the wheel's turn about the view axis, counter-clockwise, that puts the sector under the marker.
  float angle = 0;
};

/// Sorts the sectors by chance, highest first, and gives the first at which the running sum of the chances reaches
/// `r`. When the chances add up to less than `r`, the last: a spin that has been paid for always lands somewhere.
/// `rewards` must not be empty.
const WheelReward& PickWheelReward(std::span<WheelReward> rewards, float r);

/// Adds the prize to the player's balances. The amounts shown and paid are the same.
struct WheelPrize {
  int coins = 0;
  int crystals = 0;
  int tickets = 0;
};
WheelPrize PrizeOf(const WheelReward& reward);
void PayWheelPrize(const WheelPrize& prize);

/// For the preferences: "<type> <value>", such as "3 5" for five tickets.
std::string ToText(const WheelReward& reward);
std::optional<WheelReward> ParseWheelReward(std::string_view text);

}  // namespace plumopal
