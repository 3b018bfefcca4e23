#pragma once

#include "meta/tasks/daily_task_configuration.h"

/// The counters that tasks are measured against, all in the preferences. A task's progress is how far its counter
/// has moved since it began. An input that names no counter is logged and changes nothing.
namespace plumopal::DailyTaskProgressTracker {

/// A counter's first addition counts as 1, whatever the amount.
void AddProgress(const TaskCounter& counter, int amount = 1);
/// The first call for a counter only creates it, at 0.
void SetProgress(const TaskCounter& counter, int amount = 1);

void StartTaskTracking(const DailyTask& task);
/// For when its reward is taken.
void StopTaskTracking(const DailyTask& task);
bool IsTaskTracking(const DailyTask& task);

/// From 0 to the task's amount; 0 for a task that is not tracked.
int GetTaskProgress(const DailyTask& task);
bool IsTaskComplete(const DailyTask& task);

}  // namespace plumopal::DailyTaskProgressTracker
