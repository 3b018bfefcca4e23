#include <utility>

#include "core/util/log_util.h"
#include "pet/needs/need_prefs.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

/// A pet with more than this is awake when the player comes back.
constexpr float kRestedLevel = 99;

}  // namespace

void NeedsManager::OnPause(bool isPaused) {
  if (!OwnsNeeds()) return;
  LogUtil::Debug([isPaused] { return fmt::format("Needs: pause {}", isPaused); });
  isPaused ? Leave() : ComeBack();
}

void NeedsManager::OnFocus(bool hasFocus) {
  if (!OwnsNeeds()) return;
  LogUtil::Debug([hasFocus] { return fmt::format("Needs: focus {}", hasFocus); });
  hasFocus ? ComeBack() : Leave();
  if (hasFocus && Tiredness().Level.Value() > kRestedLevel) {
    SetCanSleep(false);
    Tiredness().CallOnFullEvent();
  }
}

void NeedsManager::OnDestroy() {
  if (OwnsNeeds()) Leave();
}

void NeedsManager::Leave() {
  // The levels have stood still since the player left, so saving them with a later time would lose the time between.
  if (std::exchange(_isAway, true)) return;
  for (const auto& [type, name] : MembersOf<ENeedType>()) NeedPrefs::SaveLevel(type, Need(type).Level.Value());
  NeedPrefs::SaveTimeOfLeaving();
}

void NeedsManager::ComeBack() {
  // One return is told twice: as the end of the pause and as regained focus.
  if (!std::exchange(_isAway, false)) return;
  for (const auto& need : _mainNeeds) {
    if (need->Type() != ENeedType::TIREDNESS) need->Reset();
  }
  CalcSleep();
  _teeth->Reset();
}

}  // namespace plumopal
