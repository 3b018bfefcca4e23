// The task boards that the preferences keep: the daily board and the farm's grow board.
#include "engine/system/prefs.h"
#include "core/json/json.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "meta/tasks/daily_task_configuration.h"
#include "meta/tasks/daily_task_json.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/daily_tasks_data.h"
#include "fuzz_game.h"

using namespace plumopal;

namespace {

// Puts a board into one JSON text, so that two boards can be compared whole. A field that the JSON
// does not carry plays no part in the comparison.
std::string Text(const std::vector<DailyTask>& tasks, DateTime time) {
  return Json(Json::Members{{"tasks", DailyTaskJson::Write(tasks)}, {"time", DailyTaskJson::Write(time)}}).ToText();
}

// The answers are dropped: the point is that working out the progress of any loaded task must not
// crash.
void CheckTasks(const std::vector<DailyTask>& tasks) {
  for (const DailyTask& task : tasks) DailyTaskProgressTracker::IsTaskComplete(task);
}

/// A board that loads is shown and tracked; once saved again it must load again, to the same board.
void DailyBoard() {
  const std::optional<DailyTasksData> board = DailyTasksData::GetSavedDailyTasksData();
  // Turning the input down is a valid outcome, so there is nothing more to check.
  if (!board) return;
  CheckTasks(board->TasksList);
  DailyTasksData::SaveDailyTasks(*board);
  const std::optional<DailyTasksData> again = DailyTasksData::GetSavedDailyTasksData();
  // Expect aborts when this fails, so `again` can be dereferenced below.
  fuzz::Expect(again.has_value(), "a daily board that the game saved loads");
  fuzz::Expect(Text(again->TasksList, again->GenerationTime) == Text(board->TasksList, board->GenerationTime),
               "a daily board loads as it was saved");
}

// Takes the same path as DailyBoard, but compares the reward as well, which Text leaves out.
void GrowBoard() {
  const std::optional<DailyGrowTasksData> board = DailyGrowTasksData::GetSavedDailyGrowTasksData();
  if (!board) return;
  CheckTasks(board->TasksList);
  DailyGrowTasksData::SaveDailyGrowTasks(*board);
  const std::optional<DailyGrowTasksData> again = DailyGrowTasksData::GetSavedDailyGrowTasksData();
  fuzz::Expect(again.has_value(), "a grow board that the game saved loads");
  fuzz::Expect(Text(again->TasksList, again->GenerationTime) == Text(board->TasksList, board->GenerationTime) &&
                   DailyTaskJson::Write(again->Reward).ToText() == DailyTaskJson::Write(board->Reward).ToText(),
               "a grow board loads as it was saved");
}

}  // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::Bytes(data, size));
  // Both keys get the same bytes, so each reader also meets input shaped for the other board.
  // Setting them anew for each input replaces what the previous one saved.
  Prefs().SetString(DailyTaskConfiguration::DAILY_TASKS_DATA_PREFS_KEY, text);
  Prefs().SetString(DailyTaskConfiguration::DAILY_GROW_TASKS_DATA_PREFS_KEY, text);
  DailyBoard();
  GrowBoard();
  return 0;
}
