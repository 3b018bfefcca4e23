#pragma once

#include "minigames/shared/mini_game_ui.h"
#include "minigames/shared/minigame.h"

namespace plumopal {

struct MinigameLook {
  bool needLevelIndicator = false;
  MiniGameUi::EHealthType healthType = MiniGameUi::EHealthType::DEFAULT;
};

/// A game's display (along the top 100 units of the screen), its window and its offer to continue.
/// Add them before the game itself.
MinigameScreens AddMinigameScreens(Object& scene, const MinigameLook& look = {});

}  // namespace plumopal
