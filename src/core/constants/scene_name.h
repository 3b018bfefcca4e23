/*
 * Gives the scenes their names and declares the lookup from a need to its room. The texts are
 * compared exactly, as in GameManager::IsCurrentScene, so their spaces and mixed capitals matter.
 */
#pragma once

#include <string>

#include "core/model/enums.h"

namespace plumopal::SceneName {

inline constexpr char KITCHEN[] = "kitchen";
inline constexpr char BATHROOM[] = "bathroom";
// The living room and the bedroom differ in the final digit alone: 1 here, 2 for the bedroom.
inline constexpr char LIVINGROOM[] = "living room edit 1";
inline constexpr char BEDROOM[] = "living room edit 2";
inline constexpr char CARTOONS[] = "Cartoons";
inline constexpr char FARM[] = "Farm";
inline constexpr char WARDROBE[] = "Wardrobe";
inline constexpr char MINIGAMES[] = "Minigames";
inline constexpr char GREENHOUSE[] = "greenhouse";
inline constexpr char START[] = "Start";
inline constexpr char SPLASH[] = "Splash";
inline constexpr char EGGS[] = "EggsScene";
// Spelled with a k in the text, with a C in the constant.
inline constexpr char ARCANOID[] = "Arkanoid";
inline constexpr char RUNNER[] = "Runner";
inline constexpr char PROFILE[] = "Profile";
inline constexpr char CHILDROOM[] = "ChildsRoom";
inline constexpr char DAILY_TASKS[] = "DailyTasks";
inline constexpr char DAILY_GROW_TASKS[] = "DailyGrowTasks";

/// The room in which the need is met.
std::string GetByNeed(ENeedType needType);

}  // namespace plumopal::SceneName
