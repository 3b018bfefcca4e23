/*
 * Fills a cell of the board from a task and runs its buttons. UpdateView stores the task and the
 * canvas that the buttons use, so it must run before a tap. Whether the reward is still to be
 * taken is asked of DailyTaskProgressTracker, not kept in the cell: taking it stops the tracking,
 * and Refill then redraws the cell as taken. Tooltips and the popup are made from their templates
 * at each opening.
 */
#include "meta/tasks/views/daily_task_view_controller.h"

#include <array>
#include <string>

#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/daily_task_reward_handler.h"
#include "meta/tasks/views/daily_reward_description_view_controller.h"
#include "meta/tasks/views/daily_reward_popup.h"
#include "meta/tasks/views/daily_task_description_view_controller.h"
#include "meta/tasks/views/task_detailed_description.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

struct DifficultyLook {
  const char* flag;
  const char* doneFlag;
  const char* cup;
  const char* frames;
};

// The difficulty's number is the index, so the rows must keep the enum's order; a number outside 0
// to 2 throws std::out_of_range.
const DifficultyLook& LookOf(EDailyTaskDifficulty difficulty) {
  static constexpr std::array kLooks{
      DifficultyLook{"Ui/Tasks/flag_easy", "Ui/Tasks/flag_easy_done", "Ui/Tasks/cup_easy", "Ui/Tasks/frame_easy"},
      DifficultyLook{"Ui/Tasks/flag_medium", "Ui/Tasks/flag_medium_done", "Ui/Tasks/cup_medium",
                     "Ui/Tasks/frame_medium"},
      DifficultyLook{"Ui/Tasks/flag_hard", "Ui/Tasks/flag_hard_done", "Ui/Tasks/cup_hard", "Ui/Tasks/frame_hard"},
  };
  return kLooks.at(static_cast<std::size_t>(difficulty));
}

/// A cell made beside the anchor, under the same parent, so that it takes the anchor's place.
Object& AddBeside(Object& anchor, std::string name, const Template& cell) {
  // An anchor without a parent takes the cell as its own child.
  return (anchor.Parent() ? *anchor.Parent() : anchor).AddChild(std::move(name), cell);
}

}  // namespace

void DailyTaskViewController::OnCreate() {
  _parts.getRewardButton->Clicked().Subscribe(*this, [this] {
    // Refill sets the button again from the task's state, so a tap that took nothing does not
    // leave a complete task's button disabled.
    _parts.getRewardButton->SetInteractable(false);
    RewardButtonClicked(_task);
    Refill();
  });
  _parts.getTaskDescriptionButton->Clicked().Subscribe(*this, [this] { DescriptionButtonClicked(_task, true); });
  _parts.getRewardDescriptionButton->Clicked().Subscribe(*this, [this] { DescriptionButtonClicked(_task, false); });
  _parts.addButton->Clicked().Subscribe(*this, [this] {
    // Eating counts per food, so the type has no counter of its own to add to.
    if (_task.Description.TaskType != EDailyTask::EAT_FOOD) {
      DailyTaskProgressTracker::AddProgress(_task.Description.TaskType);
    }
    Refill();
  });
}

void DailyTaskViewController::UpdateView(const DailyTask& task, Object& dailyCanvas) {
  _task = task;
  _dailyCanvas = dailyCanvas;
  const bool isTracked = DailyTaskProgressTracker::IsTaskTracking(task);
  // Goes before the early return, so a refilled cell drops its old descriptions whether or not new
  // ones follow.
  DestroyAll(_descriptions);

  const DifficultyLook& look = LookOf(task.Difficulty);
  _parts.flagImage->SetSprite(isTracked ? look.flag : look.doneFlag);
  _parts.cupImage->SetSprite(look.cup);
  _parts.framesImage->SetSprite(look.frames);
  for (Object* part : {&_parts.cupImage->Owner(), &_parts.framesImage->Owner(), &_parts.getRewardButton->Owner()}) {
    part->SetActive(isTracked);
  }
  _parts.addButton->Owner().SetActive(isTracked && Application::Info().development);
  if (!isTracked) return;

  Object& description = AddBeside(*_parts.taskDescriptionAnchor, "taskDescription", _parts.taskDescription);
  description.Get<DailyTaskDescriptionViewController>()->SetTask(task);
  Object& reward = AddBeside(*_parts.rewardDescriptionAnchor, "rewardDescription", _parts.rewardDescription);
  reward.Get<DailyRewardDescriptionViewController>()->SetReward(task);
  _descriptions = {description, reward};
  _parts.getRewardButton->SetInteractable(IsTaskComplete(task));
}

void DailyTaskViewController::RewardButtonClicked(const DailyTask& task) {
  // The button shows the state of the last fill, so completeness is asked again here, which also
  // covers direct callers.
  if (!IsTaskComplete(task)) return;
  // Ends the tracking that marks the reward as still to be taken: the board counts an untracked
  // task as taken, and Refill hides the button by the same test.
  DailyTaskProgressTracker::StopTaskTracking(task);
  DailyTaskRewardHandler::ApplyReward(task.Reward);
  AnalyticsManager::DailyTaskRewardTaken(task.Reward);
  DailyRewardPopup::Pop(_parts.rewardPopup, task.Reward, *_dailyCanvas);
}

void DailyTaskViewController::DescriptionButtonClicked(const DailyTask& task, bool taskOrReward) {
  Object& anchor = taskOrReward ? *_parts.taskTooltipAnchor : *_parts.rewardTooltipAnchor;
  anchor.AddChild("tooltip", _parts.tooltip).Get<TaskDetailedDescription>()->ShowDescription(task, taskOrReward);
}

bool DailyTaskViewController::IsTaskComplete(const DailyTask& task) {
  return DailyTaskProgressTracker::IsTaskComplete(task);
}

}  // namespace plumopal
