#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "meta/tasks/daily_tasks_data.h"

namespace plumopal {

class Animator;
class Button;
class ProgressBar;
class Text;

/// The daily board's screen: the board's three tasks, a cup for each difficulty whose reward is taken, a bar that
/// counts them, and a chest that opens once all three rewards are taken and the board's first minute has passed.
/// Opening it pays a hard reward and makes a new board.
class DailyViewController final : public Component {
 public:
  struct Setup {
    /// The board's canvas, which a reward popup hides while it shows.
    Ref<Object> canvas;
    /// Where the task cells are made.
    Ref<Object> contentParent;
    Ref<Button> closeButton;
    /// Makes a new board, for testing; only a development build shows it.
    Ref<Button> rebuildButton;
    Ref<Text> timeText;
    Ref<Button> chestButton;
    /// Tells how to open the chest while it is shut.
    Ref<Object> chestHelpWindow;
    /// The bool "Opened".
    Ref<Animator> chestAnimator;
    /// Gives an object a `DailyTaskViewController`.
    Template taskCell;
    /// Gives an object a `DailyRewardPopup`.
    Template rewardPopup;
    // The marks of the easy, the normal and the hard task, shown once its reward is taken.
    Ref<Object> bronzeCup;
    Ref<Object> silverCup;
    Ref<Object> goldCup;
    Ref<ProgressBar> progressSlider;
  };

  explicit DailyViewController(Setup setup) : _parts(std::move(setup)) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

  void CreateTasks(const DailyTasksData& data);
  void UpdateProgress();
  void ChestClicked();
  void TakeChestReward();

  Setup _parts;
  std::vector<Ref<Object>> _cells;
  std::optional<DailyTasksData> _currentTaskData;
  /// Until the chest may open.
  TimeSpan _timeLast;
  bool _isChestOpen = false;
};

}  // namespace plumopal
