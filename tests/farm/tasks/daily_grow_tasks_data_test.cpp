/*
 * Checks how long a board of daily growing tasks lives, what amounts its tasks ask for and when
 * they count as complete. StartWith loads a small game model written as JSON, and the simulated
 * clock decides whether GetDailyGrowTasks returns the saved board or makes a new one.
 */
#include "farm/tasks/daily_grow_tasks_data.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/task_board_test.h"

namespace plumopal::test {
namespace {

// A single seed, so whatever is drawn at random, a task can ask only for potatoes.
constexpr char kSeeds[] = R"("seeds": [
  {"id": "potato", "seedType": "STANDARD", "level": 1, "targetPlant": [], "currency": "NORMAL",
   "forceBuyCurrency": "PREMIUM"}])";

class DailyGrowTasksDataTest : public TaskBoardTest {};

TEST_F(DailyGrowTasksDataTest, ABoardLastsFourHoursAndThenGivesWayToANewOne) {
  StartWith(std::string(kSeeds) + R"(, "dailyTasks": [)" +
            Record("GROW_FOOD", R"({"rewardId": "TICKET", "minCount": 2, "maxCount": 6})") + "]");
  const DailyGrowTasksData first = DailyGrowTasksData::GetDailyGrowTasks();
  ASSERT_EQ(first.TasksList.size(), 3u);
  EXPECT_EQ(first.TasksList[2].Description.SeedItem.value().Id, "potato");
  EXPECT_EQ(first.Reward.RewardType, EDailyRewardType::TICKET);

  device->clock.Advance(3 * 3600 + 59 * 60);
  const DailyGrowTasksData kept = DailyGrowTasksData::GetDailyGrowTasks();
  EXPECT_EQ(kept.GenerationTime, first.GenerationTime);
  // The amount of the reward may vary from board to board, so an equal one speaks for the saved
  // board and not a fresh draw.
  EXPECT_EQ(kept.Reward.Amount, first.Reward.Amount);
  EXPECT_EQ(kept.TasksList[0].Description.SeedItem.value().Id, "potato");

  device->clock.Advance(2 * 60);
  const DailyGrowTasksData replaced = DailyGrowTasksData::GetDailyGrowTasks();
  // Dated from the call that made it, 4 hours and 1 minute after the first, not from the moment
  // the old one ran out.
  EXPECT_NEAR((replaced.GenerationTime - first.GenerationTime).TotalMinutes(), 4 * 60 + 1, 0.01);
  EXPECT_EQ(DailyGrowTasksData::GetSavedDailyGrowTasksData().value().GenerationTime, replaced.GenerationTime);
  EXPECT_TRUE(std::ranges::all_of(replaced.TasksList, DailyTaskProgressTracker::IsTaskTracking));
}

TEST_F(DailyGrowTasksDataTest, WithoutAHarvestRecordTheAmountsRunFromOneToNine) {
  StartWith(std::string(kSeeds) + R"(, "dailyTasks": [)" + Record("GROW_FOOD", "", "EASY") + "]");
  int least = 100;
  int most = 0;
  // If the nine amounts are equally likely, the chance that 300 draws miss a given one is far
  // below one in a billion.
  for (int draw = 0; draw < 300; ++draw) {
    const int amount = DailyTaskDescription::GenerateRandomGrowTaskDescription(EDailyTaskDifficulty::HARD)->Amount;
    least = std::min(least, amount);
    most = std::max(most, amount);
  }
  EXPECT_EQ(least, 1);
  EXPECT_EQ(most, 9);
}

TEST_F(DailyGrowTasksDataTest, ATaskCompletesWithTheHarvestsOfItsSeed) {
  StartWith(std::string(kSeeds) + R"(, "dailyTasks": [)" + Record("GROW_FOOD", "", "EASY NORMAL HARD", 2, 3) + "]");
  EXPECT_FALSE(DailyGrowTasksData::HasCompleteTasks());
  const MSeedItem& potato = *GameModel::GetSeedItem("potato");
  // One harvest leaves the tasks short; the second completes one.
  DailyTaskProgressTracker::AddProgress(potato);
  EXPECT_FALSE(DailyGrowTasksData::HasCompleteTasks());
  DailyTaskProgressTracker::AddProgress(potato);
  EXPECT_TRUE(DailyGrowTasksData::HasCompleteTasks());
}

}  // namespace
}  // namespace plumopal::test
