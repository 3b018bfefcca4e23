/*
 * Pays out one reward by its type, in a single switch that hands the work to the profile, the
 * needs, the inventory or the toys. Some branches pass a callback to a readiness check, so a
 * return from ApplyReward does not prove that the reward has arrived. These callbacks hang on one
 * lifetime kept for the run and hold no reference to the reward, which the caller may destroy at
 * once.
 */
#include "meta/tasks/daily_task_reward_handler.h"

#include <functional>

#include "platform/log.h"
#include "engine/base/run_local.h"
#include "engine/reactive/subscription.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "meta/tasks/daily_task.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/child_room/toys_inventory.h"

namespace plumopal::DailyTaskRewardHandler {
namespace {

using enum ENeedType;

/// A whole need's worth of points.
constexpr float kNeedRaise = 100;

/// Keeps the rewards that wait for the needs or for the player's data.
RunLocal<Lifetime> waitingRewards;

// Instance() is called inside the callback, so the manager is fetched when the check lets the
// raise through and not when the reward is applied.
void WhenNeedsLoaded(std::function<void(NeedsManager&)> raise) {
  NeedsManager::Check(*waitingRewards, [raise = std::move(raise)] { raise(NeedsManager::Instance()); });
}

/// Owned clothes are the configuration's records, which the wardrobe and the saves know, never the reward's copy.
const MWardrobeItem* ClothesOf(const DailyReward& reward) {
  // A null result has been logged by the time it is returned, so the callers just skip the grant.
  const MWardrobeItem* item = reward.ConfiguredWardrobeItem();
  if (!item) Log::Error("A clothes reward names no clothing item of the configuration");
  return item;
}

}  // namespace

void ApplyReward(const DailyReward& reward) {
  switch (reward.RewardType) {
    case EDailyRewardType::COIN: GameManager::Profile().AddCurrency(reward.Amount, ECurrency::NORMAL); break;
    case EDailyRewardType::CRYSTAL: GameManager::Profile().AddCurrency(reward.Amount, ECurrency::PREMIUM); break;
    case EDailyRewardType::TICKET: GameManager::Profile().AddCurrency(reward.Amount, ECurrency::TICKET); break;
    case EDailyRewardType::EXP: GameManager::Profile().AddXp(reward.Amount); break;
    case EDailyRewardType::NEED_FUN:
      WhenNeedsLoaded([](NeedsManager& needs) { needs.IncreaseNeed(JOY, kNeedRaise); });
      break;
    case EDailyRewardType::NEED_FOOD:
      WhenNeedsLoaded([](NeedsManager& needs) { needs.IncreaseNeedToFull(HUNGRY); });
      break;
    case EDailyRewardType::NEED_SLEEP:
      WhenNeedsLoaded([](NeedsManager& needs) { needs.IncreaseNeed(TIREDNESS, kNeedRaise); });
      break;
    case EDailyRewardType::NEED_ALL:
      WhenNeedsLoaded([](NeedsManager& needs) {
        for (const ENeedType need : {TOILET, TIREDNESS, JOY, HUNGRY}) needs.IncreaseNeedToFull(need);
      });
      break;
    case EDailyRewardType::FOOD:
      if (reward.FoodItem) {
        // The Id is all that the inventory is given, so the other fields of the reward's copy play
        // no part.
        GameManager::Inventory().Food.Add(reward.FoodItem->Id);
      } else {
        Log::Error("A food reward names no food");
      }
      break;
    case EDailyRewardType::CLOTHES:
      if (const MWardrobeItem* item = ClothesOf(reward)) {
        // The pointer is captured by value and refers to the configuration's record, so it does
        // not depend on the reward while it waits. The item goes in before the save so that the
        // save can include it.
        GameManager::Check(*waitingRewards, [item] {
          GameManager::Inventory().PurchasedItems.push_back(item);
          GameManager::SaveInventory();
        });
      }
      break;
    case EDailyRewardType::PREMIUM_CLOTHES:
      if (const MWardrobeItem* item = ClothesOf(reward)) GameManager::Inventory().PurchasedItems.push_back(item);
      break;
    case EDailyRewardType::TOY: ToysInventoryController::AddToy(reward.ToyItem); break;
  }
}

}  // namespace plumopal::DailyTaskRewardHandler
