#pragma once

#include <string>

#include "engine/scene/component.h"
#include "meta/achievements/achievement_cup.h"

namespace plumopal {

/// The bronze, silver and gold cups of one plant. A tap on a cup shows how near the player is to it.
class AchievementView final : public Component {
 public:
  struct Setup {
    Ref<AchievementCup> achievementBronze;
    Ref<AchievementCup> achievementSilver;
    Ref<AchievementCup> achievementGold;
  };

  explicit AchievementView(const Setup& setup);

  // An unknown id leaves the cup as it is.
  void SetBronzeAchievement(const std::string& id) { SetupAchievement(*_achievementBronze, id); }
  void SetSilverAchievement(const std::string& id) { SetupAchievement(*_achievementSilver, id); }
  void SetGoldAchievement(const std::string& id) { SetupAchievement(*_achievementGold, id); }

 private:
  void OnEnable() override;
  static void SetupAchievement(AchievementCup& cup, const std::string& id);

  Ref<AchievementCup> _achievementBronze;
  Ref<AchievementCup> _achievementSilver;
  Ref<AchievementCup> _achievementGold;
};

}  // namespace plumopal
