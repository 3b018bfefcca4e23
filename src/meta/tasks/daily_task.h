#pragma once

#include <optional>

#include "core/model/farm_records.h"
#include "core/model/pet_records.h"
#include "pet/rooms/toy_rewards.h"

namespace plumopal {

struct DailyTaskDescription {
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
  EDailyRewardType RewardType = EDailyRewardType::COIN;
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
