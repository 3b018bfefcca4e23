#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

class Button;
class Image;

/// A cell of the daily board: one task with its difficulty's flag, cup and frame, what it asks for, what it pays,
/// and the button that takes the reward once the task is complete. A task whose reward is taken keeps only its flag,
/// with a tick.
class DailyTaskViewController final : public Component {
 public:
  struct Setup {
    Ref<Button> getRewardButton;
    Ref<Button> getTaskDescriptionButton;
    Ref<Button> getRewardDescriptionButton;
    /// Counts a step of the task, for testing; only a development build shows it.
    Ref<Button> addButton;
    // The places of the cells of what the task asks for and of what it pays, which are made beside them.
    Ref<Object> taskDescriptionAnchor;
    Ref<Object> rewardDescriptionAnchor;
    // Where the tooltips of the task and of the reward are made.
    Ref<Object> taskTooltipAnchor;
    Ref<Object> rewardTooltipAnchor;
    Ref<Image> flagImage;
    Ref<Image> cupImage;
    Ref<Image> framesImage;
    /// Give an object a `DailyTaskDescriptionViewController`.
    Template taskDescription;
    /// Gives an object a `DailyRewardDescriptionViewController`.
    Template rewardDescription;
    /// Gives an object a `DailyRewardPopup`.
    Template rewardPopup;
    /// Gives an object a `TaskDetailedDescription`.
    Template tooltip;
  };

  explicit DailyTaskViewController(Setup setup) : _parts(std::move(setup)) {}

  /// Fills the cell; `dailyCanvas` is the board's, which the reward popup hides while it shows.
  void UpdateView(const DailyTask& task, Object& dailyCanvas);

  /// Grants the reward of a complete task, once, and celebrates it.
  void RewardButtonClicked(const DailyTask& task);
  /// Opens the tooltip of the task when `taskOrReward`, else of its reward.
  void DescriptionButtonClicked(const DailyTask& task, bool taskOrReward);
  static bool IsTaskComplete(const DailyTask& task);

 private:
  void OnCreate() override;
  void Refill() { UpdateView(_task, *_dailyCanvas); }

  Setup _parts;
  /// The task that the buttons act on.
  DailyTask _task;
  Ref<Object> _dailyCanvas;
  std::vector<Ref<Object>> _descriptions;
};

}  // namespace plumopal
