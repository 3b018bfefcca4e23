/*
 * Keeps the daily board of grow tasks: three difficulties, their rewards and the time of creation.
 * `GetDailyGrowTasks` is the way in: it loads the saved board, or draws, tracks and saves a new
 * one when there is none or it has expired. Each such call also plans the expiry notification
 * again. The board lives in the preferences as JSON, and callers get a copy of it.
 */
#include "farm/tasks/daily_grow_tasks_data.h"

#include <algorithm>

#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/ui/localization.h"
#include "meta/tasks/daily_task_configuration.h"
#include "meta/tasks/daily_task_json.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "services/notifications/notification_manager.h"

namespace plumopal {
namespace {

using DailyTaskConfiguration::DAILY_GROW_TASKS_DATA_PREFS_KEY;

// Used for both writing and reading; after a renaming, boards that are already saved would no
// longer be found under the new key.
constexpr char kTasksKey[] = "TasksList";
constexpr char kRewardKey[] = "Reward";
constexpr char kTimeKey[] = "GenerationTime";

/// Tells the player when the board is about to give way to a new one.
void PlanExpiryNotification(const DailyGrowTasksData& board) {
  // Without a notification manager the board works as usual, only unannounced.
  if (NotificationManager* notifications = NotificationManager::TryInstance()) {
    notifications->SetGrowNotification(true, board.ExpiryTime(), std::string(DailyGrowTasksData::NotifID),
                                       LocalizationUtil::Tr("growNotifTitle"),
                                       LocalizationUtil::Tr("growNotifDescription"));
  }
}

}  // namespace

DailyGrowTasksData::DailyGrowTasksData(bool random) {
  // Leaves the fields for the caller to fill, as the loading code does with a default-made board.
  if (!random) return;
  TasksList = GetRandomGrowTaskList();
  Reward = DailyReward::GenerateRandomReward(EDailyTask::GROW_FOOD);
  GenerationTime = Application::Now();
}

DailyGrowTasksData DailyGrowTasksData::GetDailyGrowTasks() {
  std::optional<DailyGrowTasksData> saved = GetSavedDailyGrowTasksData();
  // The moment of expiry still belongs to the old board; a new one is drawn only after it.
  DailyGrowTasksData board =
      saved && Application::Now() <= saved->ExpiryTime() ? std::move(*saved) : GetNewGrowTaskData();
  PlanExpiryNotification(board);
  return board;
}

DailyGrowTasksData DailyGrowTasksData::GetNewGrowTaskData() {
  DailyGrowTasksData data(true);
  // Only a newly drawn board starts tracking. Doing so for a loaded one too would start its tasks
  // again at each look.
  for (const DailyTask& task : data.TasksList) DailyTaskProgressTracker::StartTaskTracking(task);
  SaveDailyGrowTasks(data);
  return data;
}

void DailyGrowTasksData::SaveDailyGrowTasks(const DailyGrowTasksData& data) {
  const Json board = Json::Members{{kTasksKey, DailyTaskJson::Write(data.TasksList)},
                                   {kRewardKey, DailyTaskJson::Write(data.Reward)},
                                   {kTimeKey, DailyTaskJson::Write(data.GenerationTime)}};
  Prefs().SetString(DAILY_GROW_TASKS_DATA_PREFS_KEY, board.ToText());
}

std::optional<DailyGrowTasksData> DailyGrowTasksData::GetSavedDailyGrowTasksData() {
  DailyGrowTasksData data;
  const bool read = DailyTaskJson::ReadSaved(DAILY_GROW_TASKS_DATA_PREFS_KEY, [&data](const Json& board) {
    data.TasksList = DailyTaskJson::ReadTasks(board.At(kTasksKey));
    data.Reward = DailyTaskJson::ReadReward(board.At(kRewardKey));
    data.GenerationTime = DailyTaskJson::ReadTime(board.At(kTimeKey));
  });
  // When reading fails, whatever was filled in so far is dropped, and the caller sees the same as
  // with no saved board.
  return read ? std::optional(std::move(data)) : std::nullopt;
}

bool DailyGrowTasksData::HasCompleteTasks() {
  // Not a mere query: it may replace an expired board and plans the notification. The temporary
  // board lives until the end of the statement, so its list can be searched in place.
  return std::ranges::any_of(GetDailyGrowTasks().TasksList, DailyTaskProgressTracker::IsTaskComplete);
}

std::vector<DailyTask> DailyGrowTasksData::GetRandomGrowTaskList() {
  std::vector<DailyTask> tasks;
  for (const EDailyTaskDifficulty difficulty :
       {EDailyTaskDifficulty::EASY, EDailyTaskDifficulty::NORMAL, EDailyTaskDifficulty::HARD}) {
    const std::optional<DailyTaskDescription> description =
        DailyTaskDescription::GenerateRandomGrowTaskDescription(difficulty);
    // A difficulty for which no description can be made is left out, so the list holds up to three
    // tasks, easiest first, and may be empty. Each task has a reward of its own besides the
    // board's.
    if (description)
      tasks.push_back({difficulty, *description, DailyReward::GenerateRandomReward(EDailyTask::GROW_FOOD)});
  }
  return tasks;
}

}  // namespace plumopal
