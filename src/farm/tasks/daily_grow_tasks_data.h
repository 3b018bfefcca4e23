#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

/// The farm's board: three harvests to bring in within four hours, and one reward when all three are done. Each task
/// also carries a reward of its own, which is kept and never granted.
struct DailyGrowTasksData {
  static constexpr TimeSpan DAILY_TASKS_DATA_LIFETIME = TimeSpan::FromTicks(4 * TimeSpan::kTicksPerHour);
  /// Of the reminder that the board is about to change.
  static constexpr std::string_view NotifID = "GROW_TASK_TIMER_NOTIFICATION";

  /// The saved board while it lasts; otherwise a new one.
  static DailyGrowTasksData GetDailyGrowTasks();
  /// A new board, whose tasks are tracked from now on, and saved.
  static DailyGrowTasksData GetNewGrowTaskData();
  static void SaveDailyGrowTasks(const DailyGrowTasksData& data);
  /// Nothing when there is no saved board, or when it cannot be read.
  static std::optional<DailyGrowTasksData> GetSavedDailyGrowTasksData();
  /// Whether a task of the current board is complete and its reward not yet taken.
  static bool HasCompleteTasks();
  /// Easy, normal and hard, in this order; none when there is no seed to grow.
  static std::vector<DailyTask> GetRandomGrowTaskList();

  /// Empty, from the earliest time.
  DailyGrowTasksData() = default;
  /// With `random`, generated tasks and reward from now on.
  explicit DailyGrowTasksData(bool random);

  /// When the board gives way to a new one.
  DateTime ExpiryTime() const { return GenerationTime + DAILY_TASKS_DATA_LIFETIME; }

  std::vector<DailyTask> TasksList;
  DailyReward Reward;
  DateTime GenerationTime;
};

}  // namespace plumopal
