#pragma once

#include "engine/scene/object.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

class Button;
class Image;
class Text;

/// A cell of the farm's board: the crop to harvest and how many of it are in, as "2/5".
class DailyGrowTaskViewController final : public Component {
 public:
  struct Setup {
    /// Counts a harvest, for testing; only a development build shows it.
    Ref<Button> addTaskProgress;
    Ref<Button> getTaskDescriptionButton;
    Ref<Image> taskImage;
    Ref<Text> taskText;
    /// Where the tooltip is made.
    Ref<Object> taskTooltipAnchor;
    /// A tick, shown once the task is complete.
    Ref<Object> doneMark;
    /// Gives an object a `TaskDetailedDescription`.
    Template tooltip;
  };

  explicit DailyGrowTaskViewController(Setup setup) : _parts(std::move(setup)) {}

  void UpdateView(const DailyTask& task, Object& dailyCanvas);

 private:
  void OnCreate() override;

  Setup _parts;
  DailyTask _task;
  Ref<Object> _dailyCanvas;
};

}  // namespace plumopal
