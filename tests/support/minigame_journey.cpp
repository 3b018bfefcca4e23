/*
 * Takes a minigame from the menu through play, loss and payout, using taps on the windows and
 * checks on the game's own state. PauseLoseContinueAndLeave runs the full course: it loses twice,
 * accepting the offer to continue the first time and closing it the second.
 */
#include "support/minigame_journey.h"

#include "engine/system/prefs.h"
#include "engine/time/time.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "minigames/shared/minigame.h"

namespace plumopal::test {

void MinigameJourney::OpenMenu(const ReturningPlayer& saved) {
  LaunchAs(saved);
  player->Tap("console");
  player->WaitForScene(SceneName::MINIGAMES);
}

void MinigameJourney::Choose(const std::string& card, const std::string& scene) {
  player->Tap("content/" + card);
  player->WaitForScene(scene);
}

void MinigameJourney::PlayUntil(const Bot& bot, const std::function<bool()>& goal, std::string_view what,
                                double seconds) {
  // The goal is tested first, so the bot makes no further move once it is reached.
  const auto playFrame = [&] {
    if (goal()) return true;
    bot();
    return false;
  };
  player->WaitUntil(playFrame, what, seconds);
}

void MinigameJourney::Lose(const Minigame& game) {
  player->WaitUntil([&game] { return game.State() == EGameState::GAME_OVER; }, "the game over", 180);
  player->Wait(1);
}

void MinigameJourney::PauseLoseContinueAndLeave(const Minigame& game, const std::string& highScoreKey) {
  player->Tap("pauseButton");
  // Score and health must be the same after 20 s of pause.
  const std::pair paused{game.Score(), game.Health()};
  player->Wait(20);
  EXPECT_EQ(std::pair(game.Score(), game.Health()), paused);
  player->Tap("playButton");
  EXPECT_EQ(game.State(), EGameState::RUN);

  Lose(game);
  const int scoreAtLoss = game.Score();
  player->Tap("yesButton");
  EXPECT_EQ(game.State(), EGameState::RUN);
  EXPECT_GT(game.Health(), 0);
  // Continuing keeps the score; it may already have grown by the time it is read.
  EXPECT_GE(game.Score(), scoreAtLoss);

  Lose(game);
  player->Tap("gameoverAdsWindow/closeButton");
  player->Wait(1);
  // Read before going home, because the tap leaves the scene that `game` belongs to. With 50 coins
  // in the profile and 7 earned, 57 are expected afterwards.
  const int score = game.Score();
  const int coins = GameManager::Profile().Currency.Value() + game.Coins();
  player->Tap("miniGameWindow/homeButton");
  player->WaitForScene(SceneName::MINIGAMES);
  EXPECT_EQ(GameManager::Profile().Currency.Value(), coins);
  // Normal speed must be back, whatever the game's windows did to the time scale.
  EXPECT_EQ(Time::Scale(), 1);

  // A new run on the same data folder shows that the best score was saved, not just held in
  // memory.
  Launch();
  EXPECT_EQ(Prefs().GetInt(highScoreKey, 0), score);
}

}  // namespace plumopal::test
