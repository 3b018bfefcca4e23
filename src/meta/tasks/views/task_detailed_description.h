#pragma once

#include "engine/scene/component.h"

namespace plumopal {

class Button;
struct DailyReward;
struct DailyTask;
struct DailyTaskDescription;
class Text;

/// A tooltip that says what a task asks for or what a reward is. It lives until its close button is tapped.
class TaskDetailedDescription final : public Component {
 public:
  struct Setup {
    Ref<Button> closeButton;
    Ref<Text> text;
  };

  explicit TaskDetailedDescription(const Setup& setup) : _closeButton(setup.closeButton), _text(setup.text) {}

  /// Of the task itself when `showTaskOrReward`, else of its reward.
  void ShowDescription(const DailyTask& task, bool showTaskOrReward);
  /// A task that fills every need leaves the text as it is.
  void ShowTaskTooltip(const DailyTaskDescription& description);
  void ShowRewardTooltip(const DailyReward& reward);
  /// For the display's ticket counter.
  void ShowTicketsTooltip();

 private:
  void OnCreate() override;

  Ref<Button> _closeButton;
  Ref<Text> _text;
};

}  // namespace plumopal
