/*
 * Shows a percentage as both the filled share of the face and the hand's angle: 25 gives a fill of
 * 0.25 and -90 degrees.
 */
#include "core/ui/timer_arrow.h"

namespace plumopal {

void TimerArrow::SetGrowPercent(float growPercent) {
  const float fill = Clamp01(growPercent / 100);
  _roundTimer->SetFill(fill);
  const Vec3 angles = ToEuler(_timerArrow->LocalRotation());
  _timerArrow->SetLocalRotation(FromEuler({angles.x, angles.y, fill * -360}));
}

}  // namespace plumopal
