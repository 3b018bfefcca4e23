/*
 * Tests how task progress is derived from counters in the preferences. A counter is shared by the
 * tasks of one kind, while each tracked task stores the counter's value at its own start; progress
 * is the difference, held between 0 and the task's amount.
 */
#include "meta/tasks/daily_task_progress_tracker.h"

#include <tuple>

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
  // The key spells out the task's own numbers, with 12 as 0C and 250 as 0FA, so two tasks on one
  // seed do not overwrite each other's start.
  EXPECT_EQ(Prefs().GetInt("GROW_corn_AMOUNT_ON_TASK_START(2:0C:0FA-BALL)"), 1);
  EXPECT_FALSE(IsTaskComplete(easy));

  // The counter goes from 1 to 4. The easy task began at 0 and is held at its amount of 2; the
  // hard one began at 1 and stands at 3.
  AddProgress(corn, 3);
  EXPECT_TRUE(IsTaskComplete(easy));
  EXPECT_EQ(GetTaskProgress(easy), 2);
  EXPECT_EQ(GetTaskProgress(hard), 3);

  StopTaskTracking(easy);
  EXPECT_FALSE(IsTaskComplete(easy));
  EXPECT_TRUE(IsTaskTracking(hard));
}

TEST_F(TaskCountersTest, ProgressRunsFromTheStartToTheAmountAndNoFurther) {
  const DailyTask task{.Description = {.TaskType = EDailyTask::GAIN_EXP, .Amount = 3}};
  EXPECT_EQ(GetTaskProgress(task), 0) << "not tracked";
  StartTaskTracking(task);
  EXPECT_FALSE(IsTaskComplete(task));
  EXPECT_EQ(Prefs().GetInt("GAIN_EXP_AMOUNT", -1), 0) << "an untouched counter begins at 0";

  SetProgress(EDailyTask::GAIN_EXP, 5);
  StartTaskTracking(task);
  // Tracking began again at 5, so 3 gives 0 rather than -2, 7 gives 2, 8 completes the task, and
  // 12 is held at 3.
  for (const auto& [counter, progress, complete] :
       {std::tuple(3, 0, false), {5, 0, false}, {7, 2, false}, {8, 3, true}, {12, 3, true}}) {
    SetProgress(EDailyTask::GAIN_EXP, counter);
    EXPECT_EQ(GetTaskProgress(task), progress) << counter;
    EXPECT_EQ(IsTaskComplete(task), complete) << counter;
  }
}

TEST_F(TaskCountersTest, AMirroredCounterStartsAtZeroAndAnAddedOneAtOne) {
  // The first touch only creates the counter and ignores the number passed. From the second on, 7
  // is stored as it is and 4 is added to 1.
  SetProgress(EDailyTask::GET_NEXT_LEVEL, 7);
  AddProgress(EDailyTask::PLAY_MINIGAME, 4);
  EXPECT_EQ(Prefs().GetInt("GET_NEXT_LEVEL_AMOUNT", -1), 0);
  EXPECT_EQ(Prefs().GetInt("PLAY_MINIGAME_AMOUNT"), 1);
  SetProgress(EDailyTask::GET_NEXT_LEVEL, 7);
  AddProgress(EDailyTask::PLAY_MINIGAME, 4);
  EXPECT_EQ(Prefs().GetInt("GET_NEXT_LEVEL_AMOUNT"), 7);
  EXPECT_EQ(Prefs().GetInt("PLAY_MINIGAME_AMOUNT"), 5);
}

TEST_F(TaskCountersTest, EatingWithoutAFoodCountsNothing) {
  AddProgress(EDailyTask::EAT_FOOD);
  EXPECT_FALSE(Prefs().HasKey("EAT_FOOD_AMOUNT"));
  EXPECT_EQ(log.Problems().size(), 2u);
}

}  // namespace
}  // namespace plumopal::test
