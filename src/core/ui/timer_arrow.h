#pragma once

#include "engine/ui/image.h"

namespace plumopal {

/// A round timer whose hand goes once round, clockwise, as the face fills.
class TimerArrow final : public Component {
 public:
  struct Setup {
    Ref<Image> roundTimer;
    Ref<Object> timerArrow;
  };

  explicit TimerArrow(const Setup& setup) : _roundTimer(setup.roundTimer), _timerArrow(setup.timerArrow) {}

  /// Shown within 0..100.
  void SetGrowPercent(float growPercent);

 private:
  Ref<Image> _roundTimer;
  Ref<Object> _timerArrow;
};

}  // namespace plumopal
