/*
 * Runs the board's screen: it fetches or makes a board, builds a cell for each task and pays the
 * common reward. Whichever way a board arrives, it passes through Show, which keeps a copy in
 * `_currentTaskData` for the buttons and the countdown to read. Completion is not stored here; the
 * progress tracker is asked at each physics step and once more when the reward button is tapped.
 */
#include "farm/tasks/views/daily_grow_view_controller.h"

#include <algorithm>

#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/plumo_scene_manager.h"
#include "farm/tasks/views/daily_grow_task_view_controller.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/daily_task_reward_handler.h"
#include "meta/tasks/views/countdown_text.h"
#include "meta/tasks/views/daily_reward_description_view_controller.h"
#include "meta/tasks/views/daily_reward_popup.h"
#include "meta/tasks/views/task_detailed_description.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {

void DailyGrowViewController::OnCreate() {
  _parts.closeButton->Clicked().Subscribe(*this, [] {
    // OnStart hid the main UI, so it is brought back before the previous scene loads.
    GameManager::ShowMainUi();
    PlumoSceneManager::Instance().LoadPrevScene();
  });
  _parts.gardenButton->Clicked().Subscribe(*this,
                                           [] { PlumoSceneManager::Instance().LoadSceneAsync(SceneName::FARM); });
  _parts.rebuildButton->Owner().SetActive(Application::Info().development);
  _parts.rebuildButton->Clicked().Subscribe(*this, [this] { CreateNewTasks(); });
  _parts.getRewardButton->Clicked().Subscribe(*this, [this] {
    // Asked again at the tap, because the button's state is only as fresh as the last physics
    // step.
    if (IsBoardComplete()) TakeReward();
  });
  _parts.rewardHelpButton->Clicked().Subscribe(*this, [this] {
    // The tooltip needs a reward to describe, and there is none until Show has stored a board.
    if (!_currentTaskData) return;
    _parts.rewardTooltipAnchor->AddChild("tooltip", _parts.rewardTooltip)
        .Get<TaskDetailedDescription>()
        ->ShowRewardTooltip(_currentTaskData->Reward);
  });
}

void DailyGrowViewController::OnStart() {
  GameManager::HideMainUi();
  AnalyticsManager::DailyGrowTaskOpen();
  UpdateView();
}

void DailyGrowViewController::UpdateView() {
  const DailyGrowTasksData data = DailyGrowTasksData::GetDailyGrowTasks();
  // A board without a task could never pay; a new one may find a seed to grow.
  Show(data.TasksList.empty() ? DailyGrowTasksData::GetNewGrowTaskData() : data);
}

// Replaces the board whether or not the old one was finished or had run out.
void DailyGrowViewController::CreateNewTasks() { Show(DailyGrowTasksData::GetNewGrowTaskData()); }

void DailyGrowViewController::Show(const DailyGrowTasksData& data) {
  _currentTaskData = data;
  // The previous board's cells go first, or the new ones would stand beside them.
  DestroyAll(_cells);
  for (const DailyTask& task : data.TasksList) {
    Object& cell = _parts.contentParent->AddChild("taskCells", _parts.taskCell);
    // A cell is blank until this call gives it its task, and its buttons depend on what is stored
    // here.
    cell.Get<DailyGrowTaskViewController>()->UpdateView(task, *_parts.canvas);
    _cells.emplace_back(cell);
  }
  _parts.rewardDescription->SetReward(data.Reward);
}

void DailyGrowViewController::OnPhysicsStep() {
  if (!_currentTaskData) {
    // With no board yet there is no time to count, so the text is made from an empty value.
    _parts.timeText->SetValue(CountdownText(std::nullopt));
    return;
  }
  const DailyGrowTasksData& data = *_currentTaskData;
  // A board made at 10:00 lasts four hours, until 14:00, so at 13:30 the text is given half an
  // hour.
  _parts.timeText->SetValue(CountdownText(data.ExpiryTime() - Application::Now()));
  _parts.getRewardButton->SetInteractable(IsBoardComplete());
}

bool DailyGrowViewController::IsBoardComplete() const {
  // The check for an empty list is needed because `all_of` is true of an empty range, which would
  // let a board without tasks pay.
  return _currentTaskData && !_currentTaskData->TasksList.empty() &&
         std::ranges::all_of(_currentTaskData->TasksList, DailyTaskProgressTracker::IsTaskComplete);
}

// Grants the reward, reports it, shows it and only then replaces the board. It does not check that
// the tasks are complete; the caller must have done so.
void DailyGrowViewController::TakeReward() {
  if (!_currentTaskData) return;
  // A copy of its own, so that it does not hang on `_currentTaskData`, which the last step
  // replaces.
  const DailyReward reward = _currentTaskData->Reward;
  DailyTaskRewardHandler::ApplyReward(reward);
  AnalyticsManager::DailyTaskRewardTaken(reward);
  DailyRewardPopup::Pop(_parts.rewardPopup, reward, *_parts.canvas);
  CreateNewTasks();
}

}  // namespace plumopal
