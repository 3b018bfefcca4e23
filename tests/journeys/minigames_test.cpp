/*
 * Goes through the minigames menu, then plays the egg game and the runner with small bots that
 * react to what the scene shows. The menu tests cover what entering costs the pet and when it is
 * too tired, and another follows the offer to continue from offline to online. PlayUntil calls a
 * bot until a condition holds; the two full playthroughs then hand over to
 * PauseLoseContinueAndLeave for the rest of the game's course.
 */
#include <algorithm>
#include <array>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "core/constants/scene_name.h"
#include "core/model/game_model.h"
#include "meta/warnings/warning_window.h"
#include "minigames/eggs/eggs_minigame.h"
#include "minigames/runner/belt_items.h"
#include "minigames/runner/runner_minigame.h"
#include "pet/needs/needs_manager.h"
#include "services/ads/ad_network_adapter.h"
#include "services/links/age_input.h"
#include "drive/targets.h"
#include "support/minigame_journey.h"

namespace plumopal::test {
namespace {

using enum ENeedType;

float Rest() { return NeedsManager::Tiredness().Level.Value(); }
float Joy() { return NeedsManager::Joy().Level.Value(); }

/// Whether an obstacle lies between these distances ahead of the runner.
bool IsObstacleBetween(float nearest, float furthest) {
  return std::ranges::any_of(World::Current().FindComponents<CansCompositor>(), [=](const CansCompositor* obstacle) {
    // An obstacle's x serves as its distance: the runner is at 0, and what has passed is negative.
    const float distance = obstacle->Owner().Position().x;
    return distance > nearest && distance < furthest;
  });
}

/// Whether a jump now would clear an obstacle.
bool IsObstacleNear() { return IsObstacleBetween(3, 4.5f); }

TEST_F(MinigameJourney, TheMenuChargesRestAndOnlyAGameGivesJoy) {
  OpenMenu({.needs = {{TIREDNESS, 60}, {JOY, 40}}});
  const float rest = Rest();
  const float joy = Joy();
  player->Tap("webGame");
  player->Wait(1);
  EXPECT_TRUE(AgeInput::Instance().IsVisible());
  // Each entry costs 6 of rest, even the web game's, which gives no joy; the egg game below brings
  // the total to 12.
  EXPECT_NEAR(Rest(), rest - 6, 0.1);
  EXPECT_LE(Joy(), joy);
  AgeInput::Instance().Close();

  Choose("eggCatching", SceneName::EGGS);
  EXPECT_NEAR(Rest(), rest - 12, 0.1);
  EXPECT_NEAR(Joy(), joy + static_cast<float>(GameModel::Data().MinigameJoyInc), 1.1);
}

TEST_F(MinigameJourney, AnExhaustedPetIsToldSoAndCanGoHome) {
  OpenMenu();
  // Below the 6 that an entry costs, so the menu has to refuse.
  NeedsManager::Tiredness().Level.Set(3);
  player->Tap("runner");
  player->Wait(2);
  EXPECT_TRUE(WarningWindow::Instance().IsVisible());
  EXPECT_EQ(Scenes::ActiveName(), SceneName::MINIGAMES);
  player->Tap("okButton");
  player->Tap("closeBtn");
  player->WaitForScene(SceneName::LIVINGROOM);
}

TEST_F(MinigameJourney, OfflineThereIsNoOfferToContinueUntilAnAdvertisementHasLoaded) {
  options.offline = true;
  OpenMenu();
  Choose("runner", SceneName::RUNNER);
  Lose(RunnerMinigame::Instance());
  EXPECT_FALSE(drive::TryLocate("yesButton"));
  player->Tap("restartButton");
  EXPECT_EQ(RunnerMinigame::Instance().Score(), 0);

  player->Device().http.SetOffline(false);
  EXPECT_FALSE(AdNetworkAdapter::IsRewrReady());
  // Coming back online does not help at once; the offer returns with the next attempt to load, due
  // within 5.2 seconds.
  player->WaitUntil(AdNetworkAdapter::IsRewrReady, "the next attempt", 5.2);
  Lose(RunnerMinigame::Instance());
  EXPECT_TRUE(drive::TryLocate("yesButton"));
}

TEST_F(MinigameJourney, EggCatching) {
  OpenMenu({.level = 20});
  Choose("eggCatching", SceneName::EGGS);
  const EggsMinigame& game = EggsMinigame::Instance();

  // Goes to the corner of each egg as it passes the top of its flight.
  constexpr std::array kButtons{"topLeftButton", "topRightButton", "bottomLeftButton", "bottomRightButton"};
  const char* next = nullptr;
  std::vector<Subscription> watching;
  for (Catapult* catapult : World::Current().FindComponents<Catapult>()) {
    // The list's size is read before the push, so the first catapult gets index 0, the top left
    // corner, and so on. This relies on the catapults being found in the order of the buttons, and
    // at() throws on a fifth.
    watching.push_back(catapult->OnEggFly.Subscribe([&next, button = kButtons.at(watching.size())] { next = button; }));
  }
  const Bot bot = [&] {
    // Clears the corner as it is used, so one egg gets one tap; a later egg replaces a corner not
    // yet tapped.
    if (next) player->Tap(std::exchange(next, nullptr));
  };
  PlayUntil(
      bot, [&game] { return game.Score() >= 12 && game.Coins() > 0; }, "a golden egg");
  EXPECT_EQ(game.Health(), 3);
  // Ends the subscriptions before the game and its catapults are left behind.
  watching.clear();
  PauseLoseContinueAndLeave(game, "EggHiscore");
}

TEST_F(MinigameJourney, Runner) {
  OpenMenu({.level = 20});
  Choose("runner", SceneName::RUNNER);
  const RunnerMinigame& game = RunnerMinigame::Instance();
  int health = game.Health();
  const Bot bot = [&] {
    // Compared with the bot's previous call, not the start, so a gain raises the bar and each loss
    // is reported once with its speed.
    EXPECT_GE(game.Health(), health) << "at speed " << game.Speed();
    health = game.Health();
    if (IsObstacleNear()) player->Tap("jumpButton");
  };
  PlayUntil(
      bot, [&game] { return game.Speed() > 1.3f; }, "a fast belt");
  EXPECT_GT(game.Coins(), 0);
  PauseLoseContinueAndLeave(game, "RunnerHiscore");
}

TEST_F(MinigameJourney, ARunnerWhoLandsOnAnObstacleBouncesOffUnhurt) {
  OpenMenu({.level = 20});
  Choose("runner", SceneName::RUNNER);
  // A jump covers roughly this distance, so it comes down on the obstacle instead of clearing it
  // as one from 3 to 4.5 would.
  player->WaitUntil([] { return IsObstacleBetween(8, 8.5f); }, "an obstacle at a jump's end");
  player->Tap("jumpButton");
  player->WaitUntil([] { return IsObstacleBetween(-3, -2); }, "the obstacle to pass");
  EXPECT_GE(RunnerMinigame::Instance().Health(), 5);
  EXPECT_GT(World::Current().Scene().Find("characterCollisionChecker").Position().y, 1);
}

TEST_F(MinigameJourney, GlovesKeepTheRunnerFromHarmForFiveSeconds) {
  OpenMenu({.level = 20});
  Choose("runner", SceneName::RUNNER);
  const RunnerMinigame& game = RunnerMinigame::Instance();
  const auto hasGloves = [] { return drive::TryLocate("punchButton").has_value(); };
  const Bot jumper = [this] {
    if (IsObstacleNear()) player->Tap("jumpButton");
  };
  PlayUntil(jumper, hasGloves, "gloves");
  const int health = game.Health();
  // From here on nobody jumps, so the runner goes straight into this obstacle with the gloves on.
  player->WaitUntil([] { return IsObstacleBetween(8, 9); }, "another obstacle", 4);
  player->Wait(1.2);
  ASSERT_TRUE(hasGloves());
  EXPECT_EQ(game.Health(), health);
  // Together with the 1.2 seconds above this allows 5, even if the obstacle was there at once.
  player->WaitUntil(std::not_fn(hasGloves), "the gloves to wear off", 3.8);
  player->WaitUntil([&] { return game.Health() < health; }, "the next hit", 10);
}

}  // namespace
}  // namespace plumopal::test
