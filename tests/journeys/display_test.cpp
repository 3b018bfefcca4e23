/*
 * Checks that the display tells the truth about the state behind it. The journeys change needs or
 * levels directly or through the managers, let time pass, and then read the fill of a bar, the
 * texts on screen, the warning pictures or the wallet. Several of them look in the middle of an
 * animation, so the waits are part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/hud/main_ui.h"
#include "meta/warnings/warning_window.h"
#include "pet/needs/needs_manager.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;
using ::testing::Contains;
using ::testing::Not;
using DisplayJourney = JourneyTest;

float FillOf(std::string_view fill) { return GameManager::MainUi().Owner().Find(fill).Get<Image>()->Fill(); }

TEST_F(DisplayJourney, TheHungerBarFallsAtOnceAndRisesOnlyOverAMeal) {
  LaunchAs({.needs = {{HUNGRY, 60}}});
  EXPECT_EQ(Window::OpenCount(), 0);
  GameManager::MainUi().StartEat(2);
  player->RunFrame();
  // The level jumps to 90 with no meal under way, and the bar has to stay near the 60 it showed
  // before.
  NeedsManager::Hungry().Level.Set(90);
  player->Wait(1);
  EXPECT_NEAR(FillOf("hungryFill"), 0.6, 0.02) << "a meal with nothing to rise by is over at once";

  NeedsManager::Hungry().Level.Set(30);
  // Read without running a frame, so a fall has to reach the bar at once.
  EXPECT_FLOAT_EQ(FillOf("hungryFill"), 0.3f);
  // The level becomes 30 + 20.5 = 50.5. After one second the text already gives the new level
  // while the bar is only near 0.4, and two seconds later the bar has reached 0.505.
  NeedsManager::Instance().IncreaseNeed(HUNGRY, 20.5f);
  player->Wait(1);
  EXPECT_THAT(TextsOnScreen(), Contains("50%"));
  EXPECT_NEAR(FillOf("hungryFill"), 0.4, 0.02);
  player->Wait(2);
  EXPECT_NEAR(FillOf("hungryFill"), 0.505, 0.001);
}

TEST_F(DisplayJourney, TheToiletBarEndsItsRiseAtTheTrueLevel) {
  LaunchAs({.needs = {{TOILET, 30}}});
  GameManager::MainUi().StartToilet(10);
  // The absence falls in the middle of the rise and drains the level to nothing, so the bar must
  // finish at 0 and not where the rise was heading.
  player->Background();
  player->Foreground(20000);
  player->Wait(5);
  EXPECT_EQ(FillOf("toiletFill"), 0);
}

TEST_F(DisplayJourney, EachTripStopsAtItsOwnNeeds) {
  struct Case {
    std::map<ENeedType, float> needs;
    std::string general;
    std::string toiletOnly;
    std::string minigames;
  };
  // Hunger of 10 bars only the minigames, and 15 bars nothing. When tiredness and the toilet both
  // press, the general gate names the toilet and the minigames name tiredness.
  const Case cases[] = {
      {{{HUNGRY, 15}}, "go", "go", "go"},
      {{{HUNGRY, 10}}, "go", "go", "nHungry"},
      {{{TIREDNESS, 0}}, "nTiredness", "go", "nTiredness"},
      {{{TIREDNESS, 0}, {TOILET, 5}}, "nToilet", "nToilet", "nTiredness"},
  };
  for (const Case& each : cases) {
    LaunchAs({.needs = each.needs});
    WarningWindow& window = WarningWindow::Instance();
    // Joins everything that happened into one string, so an equal result proves that the gate
    // either let the player through or showed exactly one picture. It closes the window
    // afterwards, so that the next gate starts without one.
    const auto outcomeOf = [&](const auto& gate) {
      std::string outcome;
      gate([&outcome] { outcome += "go"; });
      player->Wait(0.5);
      for (const char* picture : {"nToilet", "nHungry", "nTiredness"})
        outcome += drive::TryLocate(picture) ? picture : "";
      if (window.IsVisible()) player->Tap("okButton");
      return outcome;
    };
    EXPECT_EQ(outcomeOf([&](const auto& go) { window.Show(go); }), each.general);
    EXPECT_EQ(outcomeOf([&](const auto& go) { window.ShowToiletOnly(go); }), each.toiletOnly);
    EXPECT_EQ(outcomeOf([&](const auto& go) { window.TryMinigames(go); }), each.minigames);
  }
}

TEST_F(DisplayJourney, EachLevelPaysOnceHoweverTheRisesFall) {
  LaunchAs({.level = 2, .coins = 0, .crystals = 0});
  Profile& profile = GameManager::Profile();
  profile.LevelHack();
  player->Wait(1);
  // The second level arrives while the first is still being celebrated, and both rewards must be
  // paid.
  profile.LevelHack();
  player->Wait(3.5);
  EXPECT_FALSE(drive::TryLocate("mapBtn"));
  for (int tap = 0; drive::TryLocate("skip") && tap < 60; ++tap) {
    player->Tap("skip");
    player->Wait(0.1);
  }
  EXPECT_TRUE(drive::TryLocate("mapBtn"));
  EXPECT_EQ(profile.Currency.Value(), 2 * (20 + 25));

  profile.LevelHack();
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Wait(5);
  // Fetched again through the manager, because the reference above was taken before the relaunch.
  // The level gained just before it adds 2 * 30 coins, 150 in all.
  EXPECT_EQ(GameManager::Profile().Currency.Value(), 2 * (20 + 25 + 30));
  EXPECT_EQ(GameManager::Profile().PremiumCurrency.Value(), 2 * (1 + 1 + 5));
}

TEST_F(DisplayJourney, TheTicketsIconSaysWhatTicketsAreForUntilATapPutsItAway) {
  LaunchAs();
  const std::string tip = "Tickets buy special clothes in the wardrobe.";
  player->Tap("ticketsIconButton");
  player->Wait(0.5);
  EXPECT_THAT(TextsOnScreen(), Contains(tip));
  player->Tap("closeTooltipButton");
  player->Wait(0.5);
  EXPECT_THAT(TextsOnScreen(), Not(Contains(tip)));
}

}  // namespace
}  // namespace plumopal::test
