#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "farm/tasks/daily_grow_tasks_data.h"

namespace plumopal {

class Button;
class DailyRewardDescriptionViewController;
class Text;

/// The farm's board's screen: three harvests to bring in before the board runs out, and the one reward that they
/// earn together. Taking it makes a new board at once, so each board pays once.
class DailyGrowViewController final : public Component {
 public:
  struct Setup {
    /// The board's canvas, which the reward popup hides while it shows.
    Ref<Object> canvas;
    /// Where the task cells are made.
    Ref<Object> contentParent;
    Ref<Button> closeButton;
    /// Makes a new board, for testing; only a development build shows it.
    Ref<Button> rebuildButton;
    Ref<Text> timeText;
    Ref<DailyRewardDescriptionViewController> rewardDescription;
    Ref<Button> getRewardButton;
    Ref<Button> gardenButton;
    Ref<Button> rewardHelpButton;
    /// Where the reward's tooltip is made.
    Ref<Object> rewardTooltipAnchor;
    /// Gives an object a `DailyGrowTaskViewController`.
    Template taskCell;
    /// Gives an object a `DailyRewardPopup`.
    Template rewardPopup;
    /// Gives an object a `TaskDetailedDescription`.
    Template rewardTooltip;
  };

  explicit DailyGrowViewController(Setup setup) : _parts(std::move(setup)) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

  void UpdateView();
  void CreateNewTasks();
  void Show(const DailyGrowTasksData& data);
  bool IsBoardComplete() const;
  void TakeReward();

  Setup _parts;
  std::vector<Ref<Object>> _cells;
  std::optional<DailyGrowTasksData> _currentTaskData;
};

}  // namespace plumopal
