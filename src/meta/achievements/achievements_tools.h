#pragma once

#include <string>
#include <vector>

#include "meta/achievements/achievements_group.h"
#include "meta/achievements/hybrid_help_num.h"

/// Questions about the player's cups and hints. They need the player's data to be loaded.
namespace plumopal::AchievementsTools {

inline constexpr char ACHIEV_TUTOR_NAME[] = "AchievementTutorial";

/// In the order of the shelf: won before not won; then simple, unique and hybrid plants; then the better metal first.
std::vector<AchievementsGroup> GetAllAchievementGroups();
bool HasAtLeastOneAchievementTaken();
/// Null when there is none.
const MAchiev* FindAchievement(const std::string& id);

// The tutorial is a finger that points at the first cup won, until the player has looked at a plant's cups.
bool IsAchievementsTutorialCompleted();
void FinishAchievementsTutorial();

/// Gives every hybrid that has none a record of its hints, with neither bought.
void CheckAllPurchaseHelpKeysExistInInventory();
bool IsHelpAlreadyPurchased(const std::string& hybridPlantId, HybridHelpNum helpNum);
/// The icon of one of the hybrid's parent seeds; empty when there is no such seed.
std::string GetHelpIconPath(const std::string& hybridPlantId, int seedIndex);

}  // namespace plumopal::AchievementsTools
