#include "meta/tasks/daily_task_progress_tracker.h"

#include "engine/system/prefs.h"
#include "meta/tasks/daily_task.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using namespace DailyTaskProgressTracker;

class TaskCountersTest : public EngineTest {};

TEST_F(TaskCountersTest, TwoTasksOnOneSeedCountFromTheirOwnStarts) {
  MSeedItem corn;
  corn.Id = "corn";
  const DailyTask easy{.Description = {.Amount = 2, .SeedItem = corn}};
  const DailyTask hard{EDailyTaskDifficulty::HARD, {.Amount = 12, .SeedItem = corn}, {.Amount = 250}};
  StartTaskTracking(easy);
  AddProgress(corn);
  StartTaskTracking(hard);
  EXPECT_EQ(Prefs().GetInt("GROW_corn_AMOUNT_ON_TASK_START(2:0C:0FA-BALL)"), 1);
  EXPECT_FALSE(IsTaskComplete(easy));

  AddProgress(corn, 3);
  EXPECT_TRUE(IsTaskComplete(easy));
  EXPECT_EQ(GetTaskProgress(easy), 2);
  EXPECT_EQ(GetTaskProgress(hard), 3);

  StopTaskTracking(easy);
  EXPECT_FALSE(IsTaskComplete(easy));
  EXPECT_TRUE(IsTaskTracking(hard));
}

TEST_F(TaskCountersTest, EatingWithoutAFoodCountsNothing) {
  AddProgress(EDailyTask::EAT_FOOD);
  EXPECT_FALSE(Prefs().HasKey("EAT_FOOD_AMOUNT"));
  EXPECT_EQ(log.Problems().size(), 2u);
}

}  // namespace
}  // namespace plumopal::test
