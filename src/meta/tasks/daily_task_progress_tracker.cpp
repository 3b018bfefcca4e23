/*
 * Measures tasks by two stored integers: a running counter, and a copy of it taken when the task
 * starts. With a start of 4 and a counter of 7, the progress is 3. Tasks can share a counter,
 * because each compares it with a start value instead of resetting it. StartTaskTracking must run
 * before progress can be seen, and the presence of the start key is what marks a task as tracked.
 */
#include "meta/tasks/daily_task_progress_tracker.h"

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "engine/system/prefs.h"
#include "core/util/saturate.h"
#include "meta/tasks/daily_task.h"

namespace plumopal::DailyTaskProgressTracker {
namespace {

using DailyTaskConfiguration::GetAmountOnTaskStartPrefsKey;
using DailyTaskConfiguration::GetAmountPrefsKey;

struct TaskKeys {
  std::string amount;
  std::string start;
};

std::optional<TaskKeys> KeysOf(const DailyTask& task, std::string_view caller) {
  TaskKeys keys{GetAmountPrefsKey(task), GetAmountOnTaskStartPrefsKey(task)};
  if (!keys.amount.empty() && !keys.start.empty()) return keys;
  Log::Error(R"(Can't {}() because "amountPrefsKey" or "startPrefsKey" == null)", caller);
  return std::nullopt;
}

std::optional<std::string> KeyOf(const TaskCounter& counter, std::string_view caller) {
  std::string key = GetAmountPrefsKey(counter);
  if (!key.empty()) return key;
  Log::Error(R"(Can't {}() to task because "amountKey" == null)", caller);
  return std::nullopt;
}

/// Nothing for a task that is not tracked, or whose counter has not been written yet.
std::optional<int> CountedSinceStart(const DailyTask& task) {
  const std::optional<TaskKeys> keys = KeysOf(task, "CheckTaskStatus");
  if (!keys || !Prefs().HasKey(keys->start)) return std::nullopt;
  if (!Prefs().HasKey(keys->amount)) {
    // The usual state of a new task whose counter nothing has touched yet, so no cause for alarm.
    Log::Info("The current amount of {} has not been written yet", keys->amount);
    // Creating the key here matters to the next AddProgress, which then adds its full amount
    // instead of storing 1.
    Prefs().SetInt(keys->amount, 0);
    return std::nullopt;
  }
  // The subtraction is done in 64 bits, since two ints far apart, such as 2000000000 and
  // -2000000000, differ by more than an int can hold.
  return Saturate(std::int64_t{Prefs().GetInt(keys->amount)} - Prefs().GetInt(keys->start));
}

}  // namespace

void AddProgress(const TaskCounter& counter, int amount) {
  const std::optional<std::string> key = KeyOf(counter, "AddProgress");
  if (!key) return;
  Log::Info("{} +{}", *key, amount);
  Prefs().SetInt(*key, Prefs().HasKey(*key) ? SaturatingAdd(Prefs().GetInt(*key), amount) : 1);
}

void SetProgress(const TaskCounter& counter, int amount) {
  const std::optional<std::string> key = KeyOf(counter, "SetProgress");
  if (!key) return;
  Log::Info("{}: {}", *key, amount);
  Prefs().SetInt(*key, Prefs().HasKey(*key) ? amount : 0);
}

void StartTaskTracking(const DailyTask& task) {
  // Calling this again for a running task moves its start to the present counter and so discards
  // the progress made.
  if (const auto keys = KeysOf(task, "StartTaskTracking")) Prefs().SetInt(keys->start, Prefs().GetInt(keys->amount));
}

// Deletes the start key alone. The counter stays, and the task then reads as untracked, so it no
// longer counts as complete.
void StopTaskTracking(const DailyTask& task) {
  const std::string key = GetAmountOnTaskStartPrefsKey(task);
  if (key.empty()) {
    Log::Error(R"(Can't StopTaskTracking() because "startPrefsKey" == null)");
    return;
  }
  Prefs().DeleteKey(key);
}

bool IsTaskTracking(const DailyTask& task) {
  const std::string key = GetAmountOnTaskStartPrefsKey(task);
  return !key.empty() && Prefs().HasKey(key);
}

int GetTaskProgress(const DailyTask& task) {
  // With an amount of 5, a count of 7 gives 5, and a counter that fell below its start gives 0.
  return std::max(std::min(CountedSinceStart(task).value_or(0), task.Description.Amount), 0);
}

bool IsTaskComplete(const DailyTask& task) {
  const std::optional<int> counted = CountedSinceStart(task);
  return counted && *counted >= task.Description.Amount;
}

}  // namespace plumopal::DailyTaskProgressTracker
