/*
 * Keeps the event counts in the profile and passes each new count on to the achievement manager.
 */
#include "meta/achievements/game_event_logger.h"

#include "core/game_manager.h"
#include "core/state/profile.h"
#include "core/util/saturate.h"
#include "meta/achievements/achievement_manager.h"

namespace plumopal::GameEventLogger {

void FireEvent(const std::string& key) {
  const int count = SaturatingAdd(GetEvent(key), 1);
  // Stored before the manager is told, so the profile already has the new count when a cup is
  // announced. Without a manager the event is still counted.
  GameManager::Profile().Events.Set(key, count);
  if (AchievementManager* manager = AchievementManager::TryInstance()) manager->CheckAchievements(key, count);
}

int GetEvent(const std::string& key) {
  const int* count = GameManager::Profile().Events.Find(key);
  return count ? *count : 0;
}

bool HasEvent(const std::string& key) { return key == "none" || GetEvent(key) > 0; }

}  // namespace plumopal::GameEventLogger
