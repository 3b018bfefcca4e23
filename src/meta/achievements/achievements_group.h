#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/reward_records.h"

namespace plumopal {

/// The cups for one event: at most one of each metal.
class AchievementsGroup {
 public:
  /// False, after a log line, when the configuration gives the event two cups of one metal.
  [[nodiscard]] bool TryInitFromEventId(const std::string& eventId);

  std::string GetIdOrEmpty(EAchievType type) const;
  std::string BronzeId() const { return GetIdOrEmpty(EAchievType::BRONZE); }
  std::string SilverId() const { return GetIdOrEmpty(EAchievType::SILVER); }
  std::string GoldId() const { return GetIdOrEmpty(EAchievType::GOLD); }
  /// A hybrid's gold cup has the id of its plant.
  std::string HybridId() const { return GoldId(); }

  /// The best cup won so far.
  std::optional<EAchievType> MaxTakenType() const;
  bool IsTaken() const { return MaxTakenType().has_value(); }
  bool IsBronze() const { return MaxTakenType() == EAchievType::BRONZE; }
  bool IsSilver() const { return MaxTakenType() == EAchievType::SILVER; }
  bool IsGold() const { return MaxTakenType() == EAchievType::GOLD; }

  bool IsSimple() const;
  bool IsUnique() const;
  bool IsHybrid() const;
  /// The icon of the event's plant, or null.
  std::shared_ptr<const plumopal::Sprite> Sprite() const;

  bool showHelpFinger = false;

 private:
  std::vector<const MAchiev*> _achievements;
};

}  // namespace plumopal
