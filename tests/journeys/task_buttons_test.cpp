/*
 * Checks when the buttons leading to the two task boards appear and when they call for attention,
 * by launching at levels 5 and 6 and then finishing one task on each board. Progress goes straight
 * to the tracker, and the living room is loaded again before its marks are read.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "meta/hud/main_ui.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/daily_tasks_data.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using TaskButtonsJourney = JourneyTest;

bool IsShown(std::string_view name) { return drive::TryLocate(name).has_value(); }

// Finds the board even while it is inactive, which the check at level 5 needs.
Object& NoticeBoard() { return World::Current().Scene().Find("noticeBoard"); }

/// Counts its task up to the end.
void Complete(const DailyTask& task) {
  // A task for a food or a seed is counted by that item, and only one with neither by its type.
  const TaskCounter counter = task.Description.FoodItem   ? TaskCounter(*task.Description.FoodItem)
                              : task.Description.SeedItem ? TaskCounter(*task.Description.SeedItem)
                                                          : TaskCounter(task.Description.TaskType);
  // An amount of 3 takes three single steps.
  for (int step = 0; step < task.Description.Amount; ++step) DailyTaskProgressTracker::AddProgress(counter);
}

TEST_F(TaskButtonsJourney, TheBoardsOpenAtLevelSixAndTheirMarksCallForTheRewards) {
  LaunchAs({.level = 5});
  EXPECT_FALSE(IsShown("dailyGrowTasksBtn"));
  EXPECT_FALSE(NoticeBoard().IsActive());

  LaunchAs({.level = 6});
  EXPECT_TRUE(IsShown("dailyGrowTasksBtn"));
  EXPECT_FALSE(IsShown("dailyTasksBtn")) << "no layout shows it";
  EXPECT_FALSE(IsShown("notify"));
  ASSERT_TRUE(NoticeBoard().IsActive());
  EXPECT_FALSE(NoticeBoard().Get<Animator>()->GetBool("Bounce"));

  Complete(DailyTasksData::GetDailyTasks().TasksList.at(1));
  Complete(DailyGrowTasksData::GetDailyGrowTasks().TasksList.at(0));
  // Leaving and coming back builds the living room anew, with the finished tasks already counted.
  GameManager::LoadScene(SceneName::KITCHEN);
  player->WaitForScene(SceneName::KITCHEN);
  GameManager::LoadScene(SceneName::LIVINGROOM);
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_TRUE(IsShown("dailyGrowTasksBtn/notify"));
  EXPECT_TRUE(NoticeBoard().Get<Animator>()->GetBool("Bounce"));
  player->Shot("/tmp/tasks-rules-living-room.png");
}

}  // namespace
}  // namespace plumopal::test
