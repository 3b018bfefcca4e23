/*
 * Draws a task's progress over its goal, then its picture and badges. SetTask copies the task,
 * while the progress is read from the tracker at each UpdateView, so the text stands still until
 * the next call.
 */
#include "meta/tasks/views/daily_task_description_view_controller.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/views/task_pictures.h"

namespace plumopal {

void DailyTaskDescriptionViewController::SetTask(const DailyTask& task) {
  _task = task;
  UpdateView();
}

void DailyTaskDescriptionViewController::UpdateView() {
  const DailyTaskDescription& description = _task.Description;
  // The tracker is asked for progress only on a task it still follows; a taken one that asked for
  // 5 shows "5/5".
  const int progress = DailyTaskProgressTracker::IsTaskTracking(_task)
                           ? DailyTaskProgressTracker::GetTaskProgress(_task)
                           : description.Amount;
  _text->SetValue(fmt::format("{}/{}", progress, description.Amount));
  // Filling every need has no picture, and leaves the cell as it was.
  if (description.TaskType == EDailyTask::FILL_ALL_NEEDS) return;
  if (auto sprite = TaskSprite(description)) _image->SetSprite(std::move(sprite));
  _growIndicator->SetActive(description.TaskType == EDailyTask::GROW_FOOD);
  _eatIndicator->SetActive(description.TaskType == EDailyTask::EAT_FOOD);
}

}  // namespace plumopal
