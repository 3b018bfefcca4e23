#pragma once

#include <vector>

#include "minigames/block_breaker/ark_game_manager.h"

// The templates of the block breaker's pieces.
namespace plumopal {

// The inside of the toy box.
inline constexpr float kBreakerHalfWidth = 3.15f;
inline constexpr float kBreakerFarWall = 14.7f;

/// `frames` is moved to each new paddle.
ArkField::Setup BreakerField(Object& frames);
std::vector<ArkGameManager::BonusAndChance> BreakerBonuses();

}  // namespace plumopal
