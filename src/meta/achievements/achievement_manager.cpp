/*
 * Matches event counts against the configured cups and feeds the winners to the window in order.
 * The window's onHide drives the queue on, so several cups won by one event follow each other.
 */
#include "meta/achievements/achievement_manager.h"

#include "core/model/game_model.h"
#include "meta/achievements/achievement_taken_window.h"

namespace plumopal {

AchievementManager::AchievementManager(AchievementTakenWindow& takenWindow) : _takenWindow(takenWindow) {}

void AchievementManager::OnCreate() {
  if (BecomeInstance()) _takenWindow->onHide.Subscribe(*this, [this] { TryShowNextAchievement(); });
}

void AchievementManager::CheckAchievements(const std::string& key, int count) {
  for (const MAchiev& cup : GameModel::Data().Achievements) {
    // Equality keeps old cups from returning: a cup with Count 10 is queued at 10 but not at 11.
    if (cup.EventId == key && cup.Count == count) _achievementsToShow.push_back(&cup);
  }
  TryShowNextAchievement();
}

void AchievementManager::TryShowNextAchievement() {
  if (_achievementsToShow.empty() || _takenWindow->Owner().IsActive()) return;
  const MAchiev& next = *_achievementsToShow.front();
  _achievementsToShow.pop_front();
  _takenWindow->Show(next);
}

}  // namespace plumopal
