#pragma once

#include <optional>
#include <vector>

#include "platform/date_time.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

/// The daily board: three tasks, easy, normal and hard, of three different types. It is kept in the preferences
/// until the board's screen replaces it; it never expires by itself. Progress lives in the task counters.
struct DailyTasksData {
  /// How long after its generation the board's chest stays locked.
  static constexpr TimeSpan DAILY_TASKS_DATA_LIFETIME = TimeSpan::FromTicks(TimeSpan::kTicksPerMinute);

  /// Whether the player's level is high enough for the task boards, and for the room that shows the toys won there.
  static bool AreAllowed();

  /// The saved board, unless there is none or `needNewData`: then a new one.
  static DailyTasksData GetDailyTasks(bool needNewData = false);
  /// A new board, whose tasks are tracked from now on, and saved.
  static DailyTasksData GetNewTaskData();
  static void SaveDailyTasks(const DailyTasksData& data);
  /// Nothing when there is no saved board, or when it cannot be read.
  static std::optional<DailyTasksData> GetSavedDailyTasksData();
  /// Whether a task of the board is complete and its reward not yet taken. Makes the first board if need be.
  static bool HasCompleteTasks();
  /// Easy, normal and hard, in this order; fewer when the configuration cannot give three different types.
  static std::vector<DailyTask> GetRandomTaskList();

  /// Empty, from the earliest time.
  DailyTasksData() = default;
  /// With `random`, generated tasks from now on.
  explicit DailyTasksData(bool random);

  std::vector<DailyTask> TasksList;
  DateTime GenerationTime;
};

}  // namespace plumopal
