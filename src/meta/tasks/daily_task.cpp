/*
 * Draws random daily tasks and their rewards from the game's configuration. A description comes
 * from one of two generators: the general one, which leaves out growing and the types already
 * taken, and one for growing alone, which picks a seed within the player's level. Either gives
 * nothing when no candidate fits. Rewards are drawn from a task's own record or, for the board's
 * chest, from a list fixed by difficulty. AddItem then attaches the food, clothes or toy that the
 * type calls for, and where it finds none the reward turns into coins, so a reward always comes
 * back.
 */
#include "meta/tasks/daily_task.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/base/random.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "pet/rooms/child_room/toys_inventory.h"

namespace plumopal {
namespace {

using enum EDailyRewardType;

/// The clothes that only the hardest rewards give.
constexpr char kSpecialCategory[] = "Special";
/// The amount of a grow task at a difficulty that the configuration does not give, drawn from 1 to 9.
constexpr MDailyTaskDifficulty kGrowAmounts{.minCount = 1, .maxCount = 10};
/// How far around the average level a normal eat task looks, and how far below the top a hard one.
constexpr int kNormalFoodSpread = 5;
constexpr int kHardFoodSpread = 10;

// Works for difficulty entries and reward entries alike, as it asks only for a minCount and a
// maxCount.
int Draw(const auto& range) { return Random::Shared().Range(range.minCount, range.maxCount); }

int PlayerLevel() { return GameManager::Profile().Level.Value(); }

const MDailyTask* RecordOf(EDailyTask type) {
  const auto& records = GameModel::Data().DailyTasksModel;
  const auto record = std::ranges::find(records, type, &MDailyTask::id);
  // The pointer leads into the configuration itself. Null means that the type is not configured,
  // and callers have to check for it.
  return record == records.end() ? nullptr : &*record;
}

const MDailyTaskDifficulty* EntryOf(const MDailyTask& record, EDailyTaskDifficulty difficulty) {
  const auto entry = std::ranges::find(record.difficulties, difficulty, &MDailyTaskDifficulty::id);
  return entry == record.difficulties.end() ? nullptr : &*entry;
}

// Callers name Record themselves, since it cannot be deduced from a lambda. The result points into
// `records`, which has to outlive it.
template <class Record>
std::vector<const Record*> Matching(const auto& records, const std::function<bool(const Record&)>& fits) {
  std::vector<const Record*> matching;
  for (const Record& record : records) {
    if (fits(record)) matching.push_back(&record);
  }
  return matching;
}

/// The foods that an eat task of the difficulty may ask for.
std::vector<const MFoodItem*> FoodsFor(EDailyTaskDifficulty difficulty) {
  const std::vector<MFoodItem>& foods = GameModel::Data().FoodItems;
  // Both the average and the maximum need at least one food: without this check the first would
  // divide by zero.
  if (foods.empty()) return {};
  int total = 0;
  for (const MFoodItem& food : foods) total += food.Level;
  // Whole-number division drops the remainder. Foods of levels 1, 4 and 12 add up to 17 and
  // average 5, with a top of 12. A normal task then takes levels above 0 and below 10, so 1 and 4,
  // and a hard one takes those above 2, so 4 and 12. An easy task for a player at level 3 gets
  // only the first.
  const int average = total / static_cast<int>(foods.size());
  const int top = std::ranges::max(foods, {}, &MFoodItem::Level).Level;
  const int level = PlayerLevel();
  return Matching<MFoodItem>(foods, [&](const MFoodItem& food) {
    switch (difficulty) {
      case EDailyTaskDifficulty::EASY: return food.Level <= level;
      case EDailyTaskDifficulty::NORMAL:
        // This band can be empty even when there are foods. Levels 1 and 21 average 11, and
        // neither lies between 6 and 16.
        return average - kNormalFoodSpread < food.Level && food.Level < average + kNormalFoodSpread;
      case EDailyTaskDifficulty::HARD: return food.Level > top - kHardFoodSpread;
    }
    return false;
  });
}

/// Gives the reward the item that its type names; false when there is none to give.
bool AddItem(DailyReward& reward) {
  const auto clothes = [](bool special) {
    return Matching<MWardrobeItem>(GameModel::Data().WardrobeItems, [special](const MWardrobeItem& item) {
      // Splits the wardrobe in two: an item is either special or ordinary, so plain clothes
      // rewards never hand out a special one.
      return (item.Category == kSpecialCategory) == special;
    });
  };
  switch (reward.RewardType) {
    case FOOD: {
      const std::vector<MFoodItem>& foods = GameModel::Data().FoodItems;
      if (foods.empty()) return false;
      reward.FoodItem = Random::Shared().Pick(foods);
      return true;
    }
    case CLOTHES:
    case PREMIUM_CLOTHES: {
      const std::vector<const MWardrobeItem*> items = clothes(reward.RewardType == PREMIUM_CLOTHES);
      if (items.empty()) return false;
      reward.WardrobeItem = *Random::Shared().Pick(items);
      return true;
    }
    case TOY: {
      const std::optional<EToyRewards> toy = ToyReward::GetRandomToy();
      if (toy) reward.ToyItem = *toy;
      // Without a toy to give, the result is false and the caller pays coins instead.
      return toy.has_value();
    }
    // Currencies, experience and needs carry no item, so there is nothing that could be lacking.
    default: return true;
  }
}

/// What the board's chest may pay.
std::span<const EDailyRewardType> ChestTypesOf(EDailyTaskDifficulty difficulty) {
  // The arrays are static because the returned span only refers to them and is used after this
  // function has returned.
  static constexpr std::array kEasy{COIN, EXP, NEED_FUN, NEED_FOOD, NEED_SLEEP, FOOD, CLOTHES, TOY};
  static constexpr std::array kNormal{TICKET,     COIN,     CRYSTAL, EXP,     NEED_FUN, NEED_FOOD,
                                      NEED_SLEEP, NEED_ALL, FOOD,    CLOTHES, TOY};
  static constexpr std::array kHard{TICKET, COIN, CRYSTAL, EXP, NEED_ALL, FOOD, CLOTHES, PREMIUM_CLOTHES, TOY};
  switch (difficulty) {
    case EDailyTaskDifficulty::EASY: return kEasy;
    case EDailyTaskDifficulty::NORMAL: return kNormal;
    case EDailyTaskDifficulty::HARD: break;
  }
  return kHard;
}

/// What the board's chest pays in coins, and what a reward that cannot be given pays instead.
constexpr MDailyTaskReward kCoins{.id = COIN, .minCount = 1, .maxCount = 500};

DailyReward Coins(const MDailyTaskReward& range = kCoins) { return {.RewardType = COIN, .Amount = Draw(range)}; }

/// The record's own coins when it has them.
DailyReward CoinsInstead(const MDailyTask* record) {
  if (record) {
    const auto coins = std::ranges::find(record->rewards, COIN, &MDailyTaskReward::id);
    // Only the range of the record's coin entry is used. Without a record or such an entry, the
    // chest's range applies.
    if (coins != record->rewards.end()) return Coins(*coins);
  }
  return Coins();
}

}  // namespace

// Picks among the configured types that have an entry for the difficulty and are not in `taken`.
// Gives nothing when none is left, so the caller has to be ready for an empty result.
std::optional<DailyTaskDescription> DailyTaskDescription::GenerateRandomTaskDescription(
    EDailyTaskDifficulty difficulty, std::span<const EDailyTask> taken) {
  std::vector<const MDailyTask*> candidates =
      Matching<MDailyTask>(GameModel::Data().DailyTasksModel, [&](const MDailyTask& record) {
        // Growing is left out because it needs a seed, which GenerateRandomGrowTaskDescription
        // supplies.
        return record.id != EDailyTask::GROW_FOOD && EntryOf(record, difficulty) &&
               std::ranges::find(taken, record.id) == taken.end();
      });
  while (!candidates.empty()) {
    const MDailyTask& record = *Random::Shared().Pick(candidates);
    // EntryOf cannot return null here, as the filter above kept only records with an entry for
    // this difficulty.
    DailyTaskDescription description{.TaskType = record.id, .Amount = Draw(*EntryOf(record, difficulty))};
    if (record.id != EDailyTask::EAT_FOOD) return description;
    if (const std::vector<const MFoodItem*> foods = FoodsFor(difficulty); !foods.empty()) {
      description.FoodItem = *Random::Shared().Pick(foods);
      return description;
    }
    // No food fits this difficulty, so eating is struck from the candidates and another type is
    // drawn. A pass either returns or removes candidates, which is why the loop ends.
    std::erase_if(candidates, [](const MDailyTask* each) { return each->id == EDailyTask::EAT_FOOD; });
  }
  return std::nullopt;
}

std::optional<DailyTaskDescription> DailyTaskDescription::GenerateRandomGrowTaskDescription(
    EDailyTaskDifficulty difficulty) {
  const std::vector<const MSeedItem*> seeds =
      Matching<MSeedItem>(GameModel::Data().Seeds, [level = PlayerLevel()](const MSeedItem& seed) {
        // Only standard seeds up to the player's level count, so the task never asks for a plant
        // that is still out of reach by level.
        return seed.SeedType == ESeedType::STANDARD && seed.Level <= level;
      });
  if (seeds.empty()) return std::nullopt;
  const MDailyTask* record = RecordOf(EDailyTask::GROW_FOOD);
  const MDailyTaskDifficulty* entry = record ? EntryOf(*record, difficulty) : nullptr;
  // Growing does not depend on being configured: if the record or its entry for the difficulty is
  // missing, the amount comes from kGrowAmounts.
  return DailyTaskDescription{.TaskType = EDailyTask::GROW_FOOD,
                              .Amount = Draw(entry ? *entry : kGrowAmounts),
                              .SeedItem = *Random::Shared().Pick(seeds)};
}

DailyReward DailyReward::GenerateRandomReward(EDailyTask type) {
  const MDailyTask* record = RecordOf(type);
  // An unknown type and a record without rewards both end in the chest's coins, since neither has
  // a coin entry to offer.
  if (!record || record->rewards.empty()) return CoinsInstead(record);
  const MDailyTaskReward& entry = Random::Shared().Pick(record->rewards);
  DailyReward reward{.RewardType = entry.id, .Amount = Draw(entry)};
  // When the drawn type has no item to give, the record's own coin range is preferred to the
  // chest's.
  return AddItem(reward) ? reward : CoinsInstead(record);
}

DailyReward DailyReward::GenerateRandomReward(EDailyTaskDifficulty difficulty) {
  DailyReward reward{.RewardType = Random::Shared().Pick(ChestTypesOf(difficulty))};
  switch (reward.RewardType) {
    case COIN: reward.Amount = Draw(kCoins); break;
    case CRYSTAL:
    case TICKET: reward.Amount = Random::Shared().Range(1, 100); break;
    case EXP: reward.Amount = Random::Shared().Range(1, 1000); break;
    // Needs and items keep the amount that a new reward starts with, as nothing is drawn for them.
    default: break;
  }
  return AddItem(reward) ? reward : Coins();
}

const MWardrobeItem* DailyReward::ConfiguredWardrobeItem() const {
  // Looks the item up by id, so the caller gets the configuration's own record and not the one
  // held in the reward. A reward without clothes gives null.
  return WardrobeItem ? GameModel::Data().WardrobeItems.Find(WardrobeItem->Id) : nullptr;
}

}  // namespace plumopal
