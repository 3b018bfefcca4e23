/*
 * Creates, stores and reloads the daily board. GetDailyTasks returns the saved board or falls back
 * to GetNewTaskData, which draws tasks, records their start values and saves the result. The saved
 * text holds what the tasks are, while progress is read through the tracker, so a board need not
 * be saved again when a counter moves.
 */
#include "meta/tasks/daily_tasks_data.h"

#include <algorithm>
#include <array>

#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/tasks/daily_task_configuration.h"
#include "meta/tasks/daily_task_json.h"
#include "meta/tasks/daily_task_progress_tracker.h"

namespace plumopal {
namespace {

using DailyTaskConfiguration::DAILY_TASKS_DATA_PREFS_KEY;

// Both names are part of the saved form: after a rename, boards already stored no longer load and
// are replaced.
constexpr char kTasksKey[] = "TasksList";
constexpr char kTimeKey[] = "GenerationTime";

}  // namespace

DailyTasksData::DailyTasksData(bool random) {
  if (!random) return;
  TasksList = GetRandomTaskList();
  GenerationTime = Application::Now();
}

bool DailyTasksData::AreAllowed() {
  constexpr int kFirstLevel = 6;
  return GameManager::Profile().Level.Value() >= kFirstLevel;
}

DailyTasksData DailyTasksData::GetDailyTasks(bool needNewData) {
  if (needNewData) return GetNewTaskData();
  std::optional<DailyTasksData> saved = GetSavedDailyTasksData();
  return saved ? std::move(*saved) : GetNewTaskData();
}

DailyTasksData DailyTasksData::GetNewTaskData() {
  DailyTasksData data(true);
  // Tracking begins here and not on reload, because starting a saved board's tasks again would
  // wipe the progress made.
  for (const DailyTask& task : data.TasksList) DailyTaskProgressTracker::StartTaskTracking(task);
  SaveDailyTasks(data);
  return data;
}

void DailyTasksData::SaveDailyTasks(const DailyTasksData& data) {
  const Json board = Json::Members{{kTasksKey, DailyTaskJson::Write(data.TasksList)},
                                   {kTimeKey, DailyTaskJson::Write(data.GenerationTime)}};
  Prefs().SetString(DAILY_TASKS_DATA_PREFS_KEY, board.ToText());
}

std::optional<DailyTasksData> DailyTasksData::GetSavedDailyTasksData() {
  DailyTasksData data;
  const bool read = DailyTaskJson::ReadSaved(DAILY_TASKS_DATA_PREFS_KEY, [&data](const Json& board) {
    data.TasksList = DailyTaskJson::ReadTasks(board.At(kTasksKey));
    data.GenerationTime = DailyTaskJson::ReadTime(board.At(kTimeKey));
  });
  // If the date fails after the tasks were read, data is half filled, and it is dropped here.
  return read ? std::optional(std::move(data)) : std::nullopt;
}

bool DailyTasksData::HasCompleteTasks() {
  // A task whose tracking was stopped has no start key, so IsTaskComplete gives false for it.
  return std::ranges::any_of(GetDailyTasks().TasksList, DailyTaskProgressTracker::IsTaskComplete);
}

std::vector<DailyTask> DailyTasksData::GetRandomTaskList() {
  std::vector<DailyTask> tasks;
  std::vector<EDailyTask> taken;
  for (const EDailyTaskDifficulty difficulty :
       {EDailyTaskDifficulty::EASY, EDailyTaskDifficulty::NORMAL, EDailyTaskDifficulty::HARD}) {
    const std::optional<DailyTaskDescription> description =
        DailyTaskDescription::GenerateRandomTaskDescription(difficulty, taken);
    // A difficulty without a description is skipped: with no normal task the list is easy, hard,
    // so a task's Difficulty tells its level and its position does not.
    if (!description) continue;
    taken.push_back(description->TaskType);
    tasks.push_back({difficulty, *description, DailyReward::GenerateRandomReward(description->TaskType)});
  }
  return tasks;
}

}  // namespace plumopal
