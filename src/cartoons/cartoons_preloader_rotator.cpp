/*
 * Turns a loader by -5 degrees on each frame in which it shows, with `fmod` keeping the angle
 * within one turn.
 */
#include "cartoons/cartoons_preloader_rotator.h"

#include "engine/base/math.h"

namespace plumopal {
namespace {

constexpr float kStep = -5;

}  // namespace

void CartoonsPreloaderRotator::OnFrame() {
  if (!_preloaderImg || !_preloaderImg->IsActiveInHierarchy()) return;
  _angle = std::fmod(_angle + kStep, 360.0f);
  _preloaderImg->SetLocalRotation(FromEuler({0, 0, _angle}));
}

}  // namespace plumopal
