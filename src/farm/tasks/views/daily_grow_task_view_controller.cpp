/*
 * Fills one cell of the board with a task's picture and its count, and wires the cell's two
 * buttons. The button handlers work on the task and canvas that the latest UpdateView stored, so
 * UpdateView has to run before a tap means anything. The progress lives in
 * DailyTaskProgressTracker and is read only when UpdateView runs.
 */
#include "farm/tasks/views/daily_grow_task_view_controller.h"

#include <fmt/core.h>

#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/views/task_detailed_description.h"
#include "meta/tasks/views/task_pictures.h"

namespace plumopal {

void DailyGrowTaskViewController::OnCreate() {
  _parts.getTaskDescriptionButton->Clicked().Subscribe(*this, [this] {
    _parts.taskTooltipAnchor->AddChild("tooltip", _parts.tooltip)
        .Get<TaskDetailedDescription>()
        ->ShowDescription(_task, true);
  });
  _parts.addTaskProgress->Clicked().Subscribe(*this, [this] {
    const DailyTaskDescription& description = _task.Description;
    if (description.GeneticsItem) {
      // A description that has both items counts as its genetics item alone; with neither, no
      // progress is added.
      DailyTaskProgressTracker::AddProgress(*description.GeneticsItem);
    } else if (description.SeedItem) {
      DailyTaskProgressTracker::AddProgress(*description.SeedItem);
    }
    // The count is not observed, so the cell has to redraw itself after the change.
    UpdateView(_task, *_dailyCanvas);
  });
}

void DailyGrowTaskViewController::UpdateView(const DailyTask& task, Object& dailyCanvas) {
  _task = task;
  _dailyCanvas = dailyCanvas;
  const bool isTracked = DailyTaskProgressTracker::IsTaskTracking(task);
  const int amount = task.Description.Amount;
  // An untracked task reads as full: with an amount of 5 it shows "5/5", while a tracked one with
  // two harvests in shows "2/5".
  _parts.taskText->SetValue(
      fmt::format("{}/{}", isTracked ? DailyTaskProgressTracker::GetTaskProgress(task) : amount, amount));
  // Without a sprite the cell keeps the picture it had.
  if (auto sprite = TaskSprite(task.Description)) _parts.taskImage->SetSprite(std::move(sprite));
  _parts.doneMark->SetActive(DailyTaskProgressTracker::IsTaskComplete(task));
  _parts.addTaskProgress->Owner().SetActive(Application::Info().development);
}

}  // namespace plumopal
