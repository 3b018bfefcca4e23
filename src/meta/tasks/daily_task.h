#pragma once

#include <optional>
#include <span>

#include "core/model/farm_records.h"
#include "core/model/pet_records.h"
#include "pet/rooms/toy_rewards.h"

namespace plumopal {

struct DailyTaskDescription {
  /// A task for the daily board, drawn from the configuration's records of this difficulty: never `GROW_FOOD`, and
  /// never one of the `taken` types. An eat task that finds no food gives way to another type. Nothing when no
  /// type is left.
  static std::optional<DailyTaskDescription> GenerateRandomTaskDescription(EDailyTaskDifficulty difficulty,
                                                                           std::span<const EDailyTask> taken = {});
  /// A harvest of a standard seed within the player's level, for the farm's board. Nothing when there is none.
  static std::optional<DailyTaskDescription> GenerateRandomGrowTaskDescription(EDailyTaskDifficulty difficulty);

  EDailyTask TaskType = EDailyTask::GROW_FOOD;
  /// How many steps of its counter complete the task.
  int Amount = 0;
  // What a `GROW_FOOD` task grows: a seed, or else a hybrid.
  std::optional<MSeedItem> SeedItem;
  std::optional<MGeneticsItem> GeneticsItem;
  /// What an `EAT_FOOD` task feeds.
  std::optional<MFoodItem> FoodItem;
};

struct DailyReward {
  /// One of what the configuration's record of the task type pays. A type without a record or without rewards,
  /// and an item that cannot be found (no such food or clothes, every toy owned), pay coins instead.
  static DailyReward GenerateRandomReward(EDailyTask type);
  /// One of the fixed rewards of the difficulty, which the board's chest pays.
  static DailyReward GenerateRandomReward(EDailyTaskDifficulty difficulty);

  /// The configuration's own record of `WardrobeItem`, which is a copy; null when there is none. The player's
  /// clothes are those records.
  const MWardrobeItem* ConfiguredWardrobeItem() const;

  EDailyRewardType RewardType = EDailyRewardType::COIN;
  /// Coins, crystals, tickets or experience; drawn for every type, and shown only when above 0.
  int Amount = 0;
  std::optional<MFoodItem> FoodItem;
  std::optional<MWardrobeItem> WardrobeItem;
  EToyRewards ToyItem = EToyRewards::BALL;
};

/// One task of the daily board or of the farm's board.
struct DailyTask {
  EDailyTaskDifficulty Difficulty = EDailyTaskDifficulty::EASY;
  DailyTaskDescription Description;
  DailyReward Reward;
};

}  // namespace plumopal
