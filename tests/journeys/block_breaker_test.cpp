/*
 * Plays one unbroken session of the block breaker, from clearing a level through pausing, losing
 * and continuing to the trip home with the coins. A bot works the paddle while the test follows
 * the game manager's state, and each stage starts where the one before it ended.
 */
#include "engine/system/prefs.h"
#include "engine/time/time.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "minigames/block_breaker/ark_game_manager.h"
#include "support/block_breaker_bot.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using BlockBreakerJourney = JourneyTest;

TEST_F(BlockBreakerJourney, ClearsALevelPausesLosesContinuesAndIsPaid) {
  LaunchAs({.coins = 100});
  player->Open(SceneName::MINIGAMES);
  player->Tap("blockBreaker");
  player->WaitForScene(SceneName::ARCANOID);
  const ArkGameManager& game = ArkGameManager::Instance();
  BlockBreakerBot bot(*player);
  // The bot lets go before the button is tapped, and the wait gives the window time to open.
  const auto tapInWindow = [&](const char* button) {
    bot.LetGo();
    player->Wait(0.6);
    player->Tap(button);
  };

  // Bounds the loop, so a bot that never clears the level fails the assertion below instead of
  // playing on forever.
  const double deadline = Time::Now() + 180;
  while (game.State() == EGameState::RUN && Time::Now() < deadline) bot.Play();
  ASSERT_EQ(game.State(), EGameState::LEVEL_COMPLETE);
  EXPECT_EQ(game.Score(), 12 * 5);
  tapInWindow("playButton");

  player->Tap("pauseButton");
  EXPECT_EQ(game.State(), EGameState::PAUSE);
  tapInWindow("playButton");

  while (game.State() == EGameState::RUN) bot.LoseLife();
  ASSERT_EQ(game.State(), EGameState::GAME_OVER);
  tapInWindow("yesButton");
  EXPECT_EQ(game.Health(), 5);
  bot.Launch(0);
  EXPECT_TRUE(game.IsAllBallsInPlay()) << "continuing must unfreeze the paddle and the ball";

  // Given directly, so that the payout checked below does not depend on what the bot happened to
  // catch.
  ArkGameManager::Instance().ReceiveBonus(Bonus::EBonusType::COIN);
  player->Tap("pauseButton");
  // Noted before going home, to compare with what the profile and the prefs hold afterwards.
  const int score = game.Score();
  const int coins = game.Coins();
  tapInWindow("homeButton");
  player->WaitForScene(SceneName::MINIGAMES);
  EXPECT_GE(coins, 5);
  EXPECT_EQ(GameManager::Profile().Currency.Value(), 100 + coins);
  EXPECT_EQ(Prefs().GetInt("ArkHiscore", 0), score);
  // Going home from a pause must leave the clock running at full speed.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace plumopal::test
