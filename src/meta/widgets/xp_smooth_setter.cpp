/*
 * Turns experience into a share of the current level's span and moves the bar towards it a little
 * each frame. The experience sets the target, while a rise in level sets the flag that lets the
 * bar run full and start over.
 */
#include "meta/widgets/xp_smooth_setter.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "core/util/saturate.h"

namespace plumopal {
namespace {

constexpr float kFillPerSecond = 0.1f;

}  // namespace

void XPSmoothSetter::OnCreate() {
  GameManager::Check(*this, [this] {
    const Profile& profile = GameManager::Profile();
    profile.Xp.Subscribe(*this, [this](int xp) { ChangeXP(xp); });
    profile.Level.Changed().Subscribe(*this, [this](int level) { _nextLevel |= level > 1; });
    _currentFillLevel = _targetFillLevel;
  });
}

void XPSmoothSetter::ChangeXP(int xp) {
  // The experience changes before the level that it brings.
  int level = GameManager::Profile().Level.Value();
  if (xp > Profile::GetLevelXp(level)) level = SaturatingAdd(level, 1);
  const auto bottom = static_cast<float>(Profile::GetLevelXp(SaturatingAdd(level, -1)));
  const auto top = static_cast<float>(Profile::GetLevelXp(level));
  // With bounds of 100 and 300, an experience of 150 gives 0.25; an empty span gives 0 instead of
  // a division by zero.
  _targetFillLevel = top > bottom ? (static_cast<float>(xp) - bottom) / (top - bottom) : 0;
}

void XPSmoothSetter::OnFrame() {
  _currentFillLevel += Time::Delta() * kFillPerSecond;
  // While a rise in level is pending the target is no limit, so the bar first reaches 1 and then
  // climbs from 0 to the new target.
  if (!_nextLevel) {
    _currentFillLevel = std::min(_currentFillLevel, _targetFillLevel);
  } else if (_currentFillLevel >= 1) {
    _currentFillLevel = 0;
    _nextLevel = false;
  }
  _fill->SetFill(_currentFillLevel);
}

}  // namespace plumopal
