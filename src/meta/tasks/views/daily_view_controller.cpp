/*
 * Runs the daily board from its data: OnStart loads the tasks, CreateTasks makes a cell for each,
 * and each physics step refreshes the countdown, the chest, the bar and the cups. The cells grant
 * their rewards themselves and send no word to the board, so the board polls
 * DailyTaskProgressTracker to notice them. A tap on the chest acts on _isChestOpen as last set,
 * and taking its reward replaces the board.
 */
#include "meta/tasks/views/daily_view_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/plumo_scene_manager.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/daily_task_reward_handler.h"
#include "meta/tasks/views/countdown_text.h"
#include "meta/tasks/views/daily_reward_popup.h"
#include "meta/tasks/views/daily_task_view_controller.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {

void DailyViewController::OnCreate() {
  _parts.closeButton->Clicked().Subscribe(*this, [] {
    GameManager::ShowMainUi();
    PlumoSceneManager::Instance().LoadSceneAsync(SceneName::LIVINGROOM, true);
  });
  _parts.chestButton->Clicked().Subscribe(*this, [this] { ChestClicked(); });
  _parts.rebuildButton->Owner().SetActive(Application::Info().development);
  _parts.rebuildButton->Clicked().Subscribe(*this, [this] { CreateTasks(DailyTasksData::GetNewTaskData()); });
}

void DailyViewController::OnStart() {
  GameManager::HideMainUi();
  AnalyticsManager::DailyTaskOpen();
  CreateTasks(DailyTasksData::GetDailyTasks(false));
}

void DailyViewController::CreateTasks(const DailyTasksData& data) {
  _currentTaskData = data;
  // The old cells go first, or a rebuilt board would show its tasks beside them.
  DestroyAll(_cells);
  for (const DailyTask& task : data.TasksList) {
    Object& cell = _parts.contentParent->AddChild("taskCells", _parts.taskCell);
    cell.Get<DailyTaskViewController>()->UpdateView(task, *_parts.canvas);
    _cells.emplace_back(cell);
  }
  UpdateProgress();
}

void DailyViewController::UpdateProgress() {
  if (!_currentTaskData) return;
  const std::vector<DailyTask>& tasks = _currentTaskData->TasksList;
  const auto isTaken = [](const DailyTask& task) { return !DailyTaskProgressTracker::IsTaskTracking(task); };
  // The bar runs in whole tasks: with two of three taken, the range is 0 to 3 and the value 2.
  _parts.progressSlider->SetRange(0, static_cast<float>(tasks.size()));
  _parts.progressSlider->SetValue(static_cast<float>(std::ranges::count_if(tasks, isTaken)));

  // Each cup is set once per step, never hidden and shown again, so that its pop plays only when it is won.
  const auto isWon = [&tasks, &isTaken](EDailyTaskDifficulty difficulty) {
    return std::ranges::any_of(tasks,
                               [&](const DailyTask& task) { return task.Difficulty == difficulty && isTaken(task); });
  };
  _parts.bronzeCup->SetActive(isWon(EDailyTaskDifficulty::EASY));
  _parts.silverCup->SetActive(isWon(EDailyTaskDifficulty::NORMAL));
  _parts.goldCup->SetActive(isWon(EDailyTaskDifficulty::HARD));
}

void DailyViewController::OnPhysicsStep() {
  // Before the first CreateTasks there is no board, so the timer shows "--:--" and the chest stays
  // shut.
  if (!_currentTaskData) {
    _parts.timeText->SetValue(CountdownText(std::nullopt));
    return;
  }
  const DailyTasksData& data = *_currentTaskData;
  // Negative once the lifetime is over. With a lifetime of 60 seconds, a board made 45 seconds ago
  // has 15 left, and one made 70 seconds ago has -10, which lets the chest open if no task is
  // tracked.
  _timeLast = data.GenerationTime + DailyTasksData::DAILY_TASKS_DATA_LIFETIME - Application::Now();
  _parts.timeText->SetValue(CountdownText(_timeLast));
  _isChestOpen =
      _timeLast <= TimeSpan() && std::ranges::none_of(data.TasksList, DailyTaskProgressTracker::IsTaskTracking);
  _parts.chestAnimator->SetBool("Opened", _isChestOpen);
  UpdateProgress();
}

void DailyViewController::ChestClicked() {
  if (_isChestOpen) {
    TakeChestReward();
  } else {
    _parts.chestHelpWindow->SetActive(true);
  }
}

void DailyViewController::TakeChestReward() {
  const DailyReward reward = DailyReward::GenerateRandomReward(EDailyTaskDifficulty::HARD);
  DailyTaskRewardHandler::ApplyReward(reward);
  AnalyticsManager::DailyTaskRewardTaken(reward);
  DailyRewardPopup::Pop(_parts.rewardPopup, reward, *_parts.canvas);
  CreateTasks(DailyTasksData::GetNewTaskData());
  // Shut at once, since the flag is otherwise worked out only in the next physics step, and a
  // second tap before it would pay again.
  _isChestOpen = false;
}

}  // namespace plumopal
