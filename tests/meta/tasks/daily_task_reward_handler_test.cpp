/*
 * Applies rewards to a freshly started game and compares the player's holdings or needs before and
 * after. Wallets, food, clothes and toys are read into one list, so a reward that also touched
 * something else would show. Rewards for needs are judged by which needs end up full, and clothes
 * also have to outlive the board they came from and a restart.
 */
#include "meta/tasks/daily_task_reward_handler.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "meta/tasks/daily_task.h"
#include "meta/tasks/daily_tasks_data.h"
#include "meta/tasks/task_board_test.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/child_room/toys_inventory.h"
#include "pet/rooms/wardrobe/wardrobe.h"

namespace plumopal::test {
namespace {

using enum EDailyRewardType;

// The critical value of 20 is what makes a toilet level of 10 urgent and a level of 50 not. The
// category tells the ordinary cap from the special crown.
constexpr char kRecords[] = R"("needCriticalValue": 20,
  "food": [{"id": "apple", "level": 1, "currency": "NORMAL", "energy": 20}],
  "clothes": [{"id": "cap", "category": "Hats", "event": ["none"], "slot": ["Head"], "currency": "NORMAL"},
              {"id": "crown", "category": "Special", "event": ["none"], "slot": ["Head"], "currency": "NORMAL"}])";

/// What a reward may change, each as a whole number.
std::vector<std::pair<const char*, int>> Holdings() {
  const Profile& profile = GameManager::Profile();
  const Inventory& inventory = GameManager::Inventory();
  return {{"coins", profile.Currency.Value()},
          {"crystals", profile.PremiumCurrency.Value()},
          {"tickets", profile.TicketCurrency.Value()},
          {"xp", profile.Xp.Value()},
          {"apples", static_cast<int>(std::ranges::count(inventory.Food, std::string("apple")))},
          {"clothes", static_cast<int>(inventory.PurchasedItems.size())},
          {"toys", static_cast<int>(ToysInventoryController::GetToys().size())}};
}

/// "coins+7, joy+50": what has changed.
std::string Changes(const std::vector<std::pair<const char*, int>>& before) {
  std::string changes;
  const auto after = Holdings();
  // Both lists come from Holdings, which keeps a fixed order, so one index means the same holding
  // in each.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (const int change = after[i].second - before[i].second; change != 0) {
      changes += fmt::format("{}{}{:+}", changes.empty() ? "" : ", ", before[i].first, change);
    }
  }
  return changes;
}

// Starts the core on the small records and puts the needs into a known state. Start is called once
// for each case, so that one reward cannot carry over into the next comparison.
class RewardTest : public TaskBoardTest {
 protected:
  /// The toilet is critical, and every other main need at half.
  void Start() {
    StartWith(kRecords);
    NeedsManager::Toilet().Level.Set(10);
    for (const ENeedType need : kNeeds) {
      if (need != ENeedType::TOILET) NeedsManager::Need(need).Level.Set(50);
    }
  }

  // FullNeeds walks this array, so its order is also the order of the names in the expected texts.
  static constexpr ENeedType kNeeds[] = {ENeedType::TOILET, ENeedType::TIREDNESS, ENeedType::JOY, ENeedType::HUNGRY};

  /// "joy tiredness": the needs that are full.
  static std::string FullNeeds() {
    std::string full;
    for (const ENeedType need : kNeeds) {
      if (NeedsManager::Need(need).Level.Value() >= 100) full += (full.empty() ? "" : " ") + std::string(NameOf(need));
    }
    return full;
  }

  // Gives a copy, as a task's reward holds its item by value. The id must be in the records, since
  // the result of the search is dereferenced at once.
  static MWardrobeItem CopyOf(const char* id) { return *GameModel::Data().WardrobeItems.Find(id); }
};

TEST_F(RewardTest, EachTypeGrantsItsOwnThing) {
  // The records of the configuration are there only once it has loaded.
  const std::pair<std::function<DailyReward()>, const char*> cases[] = {
      {[] { return DailyReward{.RewardType = COIN, .Amount = 7}; }, "coins+7"},
      {[] { return DailyReward{.RewardType = CRYSTAL, .Amount = 3}; }, "crystals+3"},
      {[] { return DailyReward{.RewardType = TICKET, .Amount = 4}; }, "tickets+4"},
      {[] { return DailyReward{.RewardType = EXP, .Amount = 30}; }, "xp+30"},
      {[] { return DailyReward{.RewardType = EXP, .Amount = 0}; }, ""},
      {[] { return DailyReward{.RewardType = FOOD, .Amount = 5, .FoodItem = GameModel::Data().FoodItems[0]}; },
       "apples+1"},
      {[] { return DailyReward{.RewardType = TOY, .ToyItem = EToyRewards::FROG}; }, "toys+1"},
      {[] { return DailyReward{.RewardType = CLOTHES, .WardrobeItem = CopyOf("cap")}; }, "clothes+1"},
      {[] { return DailyReward{.RewardType = PREMIUM_CLOTHES, .WardrobeItem = CopyOf("crown")}; }, "clothes+1"},
  };
  for (const auto& [make, expected] : cases) {
    Start();
    const DailyReward reward = make();
    // Taken after the start, so that only the reward itself can make a difference.
    const auto before = Holdings();
    DailyTaskRewardHandler::ApplyReward(reward);
    // Food comes as one piece whatever the amount, so 5 gives "apples+1". Toys and clothes need no
    // amount, and 0 experience leaves the text empty.
    EXPECT_EQ(Changes(before), expected) << NameOf(reward.RewardType) << " " << reward.Amount;
  }
}

TEST_F(RewardTest, NeedRewardsGoThroughTheNeedsGate) {
  const std::pair<EDailyRewardType, const char*> cases[] = {
      {NEED_FUN, "JOY"},
      // The toilet is more urgent than these.
      {NEED_SLEEP, ""},
      {NEED_FOOD, ""},
      // The toilet comes first, and then nothing is critical any more.
      {NEED_ALL, "TOILET TIREDNESS JOY HUNGRY"},
  };
  for (const auto& [type, full] : cases) {
    Start();
    // With the toilet at 10, fun still gets through, while sleep and food are refused and leave
    // every need short of 100. Filling all begins with the toilet; the others, at 50, are then
    // free to be filled.
    DailyTaskRewardHandler::ApplyReward({.RewardType = type});
    EXPECT_EQ(FullNeeds(), full) << NameOf(type);
  }
}

TEST_F(RewardTest, ClothesFromARestoredBoardAreTheWardrobesOwnItem) {
  Start();
  const MWardrobeItem* cap = GameModel::Data().WardrobeItems.Find("cap");
  {
    DailyTasksData board;
    board.TasksList = {{.Description = {.TaskType = EDailyTask::GAIN_EXP, .Amount = 1},
                        .Reward = {.RewardType = CLOTHES, .WardrobeItem = *cap}}};
    DailyTasksData::SaveDailyTasks(board);
    // The restored board is a temporary that is gone after this statement, and the block ends the
    // life of the first one too. A pointer kept to the reward's copy of the cap would dangle by
    // the time the inventory is read.
    DailyTaskRewardHandler::ApplyReward(DailyTasksData::GetSavedDailyTasksData().value().TasksList[0].Reward);
  }
  ASSERT_FALSE(GameManager::Inventory().PurchasedItems.empty());
  // Compares addresses, not ids: an equal copy would not do.
  EXPECT_EQ(GameManager::Inventory().PurchasedItems.back(), cap);
  EXPECT_TRUE(Wardrobe::IsPurchased(*cap));

  StartCoreAgain();
  // Searched for anew, as `cap` points into the records from before the restart.
  EXPECT_TRUE(Wardrobe::IsPurchased(*GameModel::Data().WardrobeItems.Find("cap")));
}

}  // namespace
}  // namespace plumopal::test
