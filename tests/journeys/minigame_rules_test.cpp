/*
 * Runs the same two rules against the block breaker, the egg game and the runner: a level-up
 * pauses play, and a lost game can be continued three times. Each test starts a game past its
 * tutorial, loses it by playing without skill, and reads the game's state and score alongside the
 * windows on screen. Whether a restart renews the offers differs between the games and comes in as
 * a test parameter.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "minigames/shared/minigame.h"
#include "drive/targets.h"
#include "support/minigame_journey.h"

namespace plumopal::test {
namespace {

bool IsShown(std::string_view target) { return drive::TryLocate(target).has_value(); }

struct Game {
  const char* card;
  const char* scene;
  /// Whether a restart brings the offers to continue back.
  bool renewsOffers;
};

class MinigameRules : public MinigameJourney, public ::testing::WithParamInterface<Game> {
 protected:
  /// Plays until the game's tutorial is over.
  const Minigame& Start() {
    OpenMenu({.level = 20});
    Choose(GetParam().card, GetParam().scene);
    player->Wait(6);
    // The corner buttons belong to the egg game, and pressing each of them once completes its
    // tutorial. The other two games skip this step.
    if (IsShown("topLeftButton")) {
      for (const char* corner : {"topLeftButton", "topRightButton", "bottomLeftButton", "bottomRightButton"}) {
        player->Tap(corner);
      }
    }
    return *World::Current().FindComponents<Minigame>().front();
  }

  /// Until the game is lost. Only the block breaker would wait for ever without a touch, which launches its ball.
  void PlayBadly(const Minigame& game) {
    // Also presses play whenever that button shows, since a paused game would not get to
    // GAME_OVER.
    const Bot launcher = [this] {
      if (IsShown("paddle/pointer")) player->Tap("400,150");
      if (IsShown("miniGameWindow/playButton")) player->Tap("miniGameWindow/playButton");
    };
    PlayUntil(
        launcher, [&game] { return game.State() == EGameState::GAME_OVER; }, "the game over", 600);
    player->Wait(1);
  }

  void LevelUp() {
    GameManager::Profile().LevelHack();
    player->WaitUntil([] { return IsShown("lvlupRoot"); }, "the level-up window");
    player->Wait(1);
  }

  void CloseLevelUp() {
    while (IsShown("lvlupRoot")) {
      // Empties the sounds heard so far, so that the check below hears this tap's click and not an
      // earlier one.
      player->TakeSounds();
      player->Tap("lvlupRoot");
      EXPECT_THAT(player->TakeSounds(), ::testing::Contains("Sounds/Ui/tap")) << "each tap on the window clicks";
      player->Wait(1);
    }
  }
};

TEST_P(MinigameRules, ALevelUpPausesTheGameAndLeavesItsWindowBehind) {
  const Minigame& game = Start();
  LevelUp();
  // Holds copies, not references, so a score that moved behind the window shows up in the
  // comparison.
  const std::pair paused{game.Score(), game.Health()};
  EXPECT_FALSE(IsShown("miniGameWindow/playButton"));
  player->Wait(10);
  CloseLevelUp();
  EXPECT_EQ(std::pair(game.Score(), game.Health()), paused);
  player->Tap("miniGameWindow/playButton");
  EXPECT_EQ(game.State(), EGameState::RUN);

  // The offer to continue runs out behind the next one.
  PlayBadly(game);
  LevelUp();
  player->Wait(5);
  CloseLevelUp();
  EXPECT_FALSE(IsShown("miniGameWindow/playButton"));
  player->Tap("restartButton");
  EXPECT_EQ(game.State(), EGameState::RUN);
}

TEST_P(MinigameRules, ThereAreThreeOffersToContinue) {
  const Minigame& game = Start();
  // Losses one to three are each continued; the fourth, below, finds no offer.
  for (int offer = 0; offer < 3; ++offer) {
    PlayBadly(game);
    player->Tap("yesButton");
  }
  PlayBadly(game);
  EXPECT_FALSE(IsShown("yesButton"));

  player->Tap("restartButton");
  EXPECT_EQ(game.Score(), 0);
  PlayBadly(game);
  EXPECT_EQ(IsShown("yesButton"), GetParam().renewsOffers);
}

// The card's name ends each test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, MinigameRules,
                         ::testing::Values(Game{"blockBreaker", SceneName::ARCANOID, true},
                                           Game{"eggCatching", SceneName::EGGS, false},
                                           Game{"runner", SceneName::RUNNER, true}),
                         [](const auto& game) { return game.param.card; });

}  // namespace
}  // namespace plumopal::test
