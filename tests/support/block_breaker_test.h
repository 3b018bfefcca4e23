#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/block_breaker/ark_game_manager.h"
#include "minigames/block_breaker/ball.h"
#include "minigames/block_breaker/paddle.h"
#include "support/block_breaker_bot.h"
#include "support/journey_test.h"

namespace plumopal::test {

/// The block breaker's own scene, with the test's levels.
class BlockBreakerTest : public JourneyTest {
 protected:
  /// A text for each row and a letter for each place: o is regular, # strong and * a bonus box.
  using Level = std::vector<std::string>;

  void Open(const std::vector<Level>& levels);

  static ArkGameManager& Game() { return ArkGameManager::Instance(); }
  static const ArkField& Field() { return Game().Field(); }
  static Object& PaddleObject() { return Field().ClonePaddle()->Owner(); }
  static Object& FirstBall() { return Field().Balls().at(0)->Owner(); }

  std::optional<BlockBreakerBot> bot;
};

}  // namespace plumopal::test
