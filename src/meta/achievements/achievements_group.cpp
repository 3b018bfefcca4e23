/*
 * Gathers the cups that share an event and answers questions about them as one group. It holds
 * pointers into the model's achievement list, so that list must stay in place while a group is in
 * use. A group with no cups gives empty ids, no type and a null sprite.
 */
#include "meta/achievements/achievements_group.h"

#include <algorithm>

#include "platform/log.h"
#include "core/model/game_model.h"

namespace plumopal {

bool AchievementsGroup::TryInitFromEventId(const std::string& eventId) {
  std::vector<const MAchiev*> cups;
  for (const MAchiev& cup : GameModel::Data().Achievements) {
    if (cup.EventId != eventId) continue;
    if (std::ranges::count(cups, cup.Type, &MAchiev::Type) > 0) {
      Log::Error("Big achievement error here!");
      return false;
    }
    cups.push_back(&cup);
  }
  // Stored only once every cup has passed, so a failure leaves the group as it was. An event
  // without cups succeeds with an empty list.
  _achievements = std::move(cups);
  return true;
}

std::string AchievementsGroup::GetIdOrEmpty(EAchievType type) const {
  const auto cup = std::ranges::find(_achievements, type, &MAchiev::Type);
  return cup == _achievements.end() ? "" : (*cup)->Id;
}

std::optional<EAchievType> AchievementsGroup::MaxTakenType() const {
  std::optional<EAchievType> best;
  // An empty optional compares below any value, so cups not won drop out. The best metal wins only
  // while the enum's values rise from bronze to gold.
  for (const MAchiev* cup : _achievements) best = std::max(best, cup->TakenType());
  return best;
}

bool AchievementsGroup::IsSimple() const { return std::ranges::any_of(_achievements, &MAchiev::IsSimple); }

bool AchievementsGroup::IsUnique() const { return std::ranges::any_of(_achievements, &MAchiev::IsUnique); }

bool AchievementsGroup::IsHybrid() const { return std::ranges::any_of(_achievements, &MAchiev::IsHybrid); }

std::shared_ptr<const Sprite> AchievementsGroup::Sprite() const {
  return _achievements.empty() ? nullptr : _achievements.front()->Sprite();
}

}  // namespace plumopal
