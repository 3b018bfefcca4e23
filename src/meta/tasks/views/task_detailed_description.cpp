/*
 * Fills a tooltip with the text of a task or of a reward and destroys its object when the close
 * button is tapped. The task and reward texts come from TaskDetailedDescriptionData, while the
 * ticket text goes through LocalizationUtil.
 */
#include "meta/tasks/views/task_detailed_description.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/ui/localization.h"
#include "meta/tasks/daily_task.h"
#include "meta/tasks/views/task_detailed_description_data.h"

namespace plumopal {

void TaskDetailedDescription::OnCreate() {
  _closeButton->Clicked().Subscribe(*this, [this] { Owner().Destroy(); });
}

void TaskDetailedDescription::ShowDescription(const DailyTask& task, bool showTaskOrReward) {
  if (showTaskOrReward) {
    ShowTaskTooltip(task.Description);
  } else {
    ShowRewardTooltip(task.Reward);
  }
}

void TaskDetailedDescription::ShowTaskTooltip(const DailyTaskDescription& description) {
  const std::string_view text = TaskDetailedDescriptionData::TaskText(description.TaskType);
  if (!text.empty()) _text->SetValue(std::string(text));
}

void TaskDetailedDescription::ShowRewardTooltip(const DailyReward& reward) {
  const std::string_view text = TaskDetailedDescriptionData::RewardText(reward.RewardType);
  // An empty text means that the type has no words of its own, and the tooltip keeps what it
  // showed.
  if (!text.empty()) _text->SetValue(std::string(text));
}

void TaskDetailedDescription::ShowTicketsTooltip() {
  _text->SetValue(LocalizationUtil::Tr("profilePanelTicketsTooltip"));
}

}  // namespace plumopal
