#pragma once

#include "engine/scene/component.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

class Image;
class Text;

/// What a task asks for: its picture and its progress, as "2/5".
class DailyTaskDescriptionViewController final : public Component {
 public:
  struct Setup {
    Ref<Image> image;
    Ref<Text> text;
    /// Badges on the picture of a seed to grow and of a food to eat.
    Ref<Object> growIndicator;
    Ref<Object> eatIndicator;
  };

  explicit DailyTaskDescriptionViewController(const Setup& setup)
      : _image(setup.image),
        _text(setup.text),
        _growIndicator(setup.growIndicator),
        _eatIndicator(setup.eatIndicator) {}

  void SetTask(const DailyTask& task);
  /// A task whose reward is taken shows its amount as its progress.
  void UpdateView();

  const DailyTaskDescription& TaskDescription() const { return _task.Description; }

 private:
  Ref<Image> _image;
  Ref<Text> _text;
  Ref<Object> _growIndicator;
  Ref<Object> _eatIndicator;
  DailyTask _task;
};

}  // namespace plumopal
