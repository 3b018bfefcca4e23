/*
 * Fills the three cups of a plant from their achievement records and the player's event counts.
 * The counters start hidden whenever the view is enabled, and a tap on a cup toggles its own.
 */
#include "meta/achievements/achievement_view.h"

#include <fmt/core.h>

#include "meta/achievements/achievements_tools.h"
#include "meta/achievements/game_event_logger.h"

namespace plumopal {

AchievementView::AchievementView(const Setup& setup)
    : _achievementBronze(setup.achievementBronze),
      _achievementSilver(setup.achievementSilver),
      _achievementGold(setup.achievementGold) {}

void AchievementView::OnEnable() {
  for (const Ref<AchievementCup>& cup : {_achievementBronze, _achievementSilver, _achievementGold}) cup->HideCounter();
}

void AchievementView::SetupAchievement(AchievementCup& cup, const std::string& id) {
  const MAchiev* record = AchievementsTools::FindAchievement(id);
  if (!record) return;
  // Seven events towards a cup with Count 10 read "7/10". The text is made here once, so later
  // events show only after another call.
  cup.SetCountText(fmt::format("{}/{}", GameEventLogger::GetEvent(record->EventId), record->Count));
  cup.SetIcon(record->Sprite());
  cup.SetType(record->TakenType());
  cup.SetUnique(record->IsUnique());
  cup.SetOnClick([&cup] { cup.ToggleVisibleCounter(); });
}

}  // namespace plumopal
