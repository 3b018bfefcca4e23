/*
 * Crosses seeds in the greenhouse and follows the result into stock, soil and wallet. A crossing
 * goes through two stages: seeds picked but not started, which are refunded on leaving, and a
 * running countdown, which isn't refunded. The countdown goes on while the game is closed, and the
 * new seed joins the stock when the greenhouse is entered after its end. Most journeys therefore
 * pick, leave, relaunch at a later time and look again.
 */
#include <gmock/gmock.h>

#include "engine/system/prefs.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "pet/needs/needs_manager.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kAdd[] = "addButton";
constexpr char kPotato[] = "seedsButtons#0";   // 5 coins, 1 minute.
constexpr char kCarrot[] = "seedsButtons#1";   // 10 coins, 3 minutes.
constexpr char kTomato[] = "seedsButtons#2";   // 20 coins, 10 minutes.
constexpr char kPumpkin[] = "seedsButtons#5";  // Level 11, or from 5 crystals.

class GreenhouseJourney : public JourneyTest {
 protected:
  // Starts at level 8, where the greenhouse is open, and marks both tutorials as done before the
  // first visit, so that the seed buttons answer at once.
  void Enter() {
    LaunchAs({.level = 8, .crystals = 50});
    Prefs().SetInt("FarmTutorial", 1);
    Prefs().SetInt("GreenhouseTutorial", 1);
    AskForGreenhouse();
    player->WaitForScene(SceneName::GREENHOUSE);
  }

  void Return(double secondsAway = 0) {
    Launch(secondsAway);
    player->WaitForScene(SceneName::LIVINGROOM);
  }

  void TapThrough(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      player->Tap(target);
      player->Wait(1.5);
    }
  }

  void AskForGreenhouse() { TapThrough({"mapBtn", "breedingMapBtn"}); }

  // Picks both seeds and confirms. A started crossing leads on to the farm, which is how the
  // helper knows that it has begun.
  void Cross(const char* first, const char* second) {
    TapThrough({kAdd, first, kAdd, second, "okButton"});
    player->WaitForScene(SceneName::FARM);
  }

  static const std::vector<std::string>& Stock() { return GameManager::Inventory().Seeds; }
  static int Coins() { return GameManager::Profile().Currency.Value(); }
  static int Crystals() { return GameManager::Profile().PremiumCurrency.Value(); }
};

TEST_F(GreenhouseJourney, CrossesTwoSeedsWhileTheGameIsClosedAndGrowsTheHybridToItsCup) {
  Enter();
  TapThrough({kAdd, kTomato, kAdd, kPotato});
  // The slower parent sets the time: ten minutes for the tomato against one for the potato.
  EXPECT_THAT(TextsOnScreen(), Contains("10:00"));
  TapThrough({"okButton"});
  GameManager::SaveInventory();
  EXPECT_THAT(dataFolder.Read("idata.json"), HasSubstr("tomato")) << "any save holds the crossing";
  player->WaitForScene(SceneName::FARM);

  Return(300);
  // The two seeds cost 20 + 5 of the 100 coins, and the relaunch must not refund a crossing that
  // is running.
  EXPECT_EQ(Coins(), 75);
  AskForGreenhouse();
  EXPECT_THAT(TextsOnScreen(), Contains(::testing::StartsWith("04:")));
  TapThrough({"okButton"});
  // There is nothing to announce halfway through. The second absence of 300 seconds completes the
  // ten minutes and brings the sign up, and the visit clears it.
  EXPECT_FALSE(drive::TryLocate("mapNotify"));

  Return(300);
  player->Wait(6);
  EXPECT_TRUE(drive::TryLocate("mapNotify"));
  AskForGreenhouse();
  player->Wait(2);
  EXPECT_THAT(TextsOnScreen(), Contains("Pomato"));
  EXPECT_THAT(Stock(), ElementsAre("pomato"));
  EXPECT_FALSE(drive::TryLocate("mapNotify"));
  TapThrough({"fullScreenButton", "farmMapBtn"});
  player->WaitForScene(SceneName::FARM);
  TapThrough({kAdd, "hybridsButton"});
  // Planting takes the hybrid out of the stock.
  EXPECT_THAT(Stock(), IsEmpty());

  Return(1000);
  player->Open(SceneName::FARM);
  player->Wait(1.5);
  EXPECT_THAT(TextsOnScreen(), Contains("You won a cup!"));
  for (int i = 0; i < 4 && drive::TryLocate("fullScreenTopButton"); ++i) TapThrough({"fullScreenTopButton"});
  TapThrough({"Plant", "toSell"});
  EXPECT_EQ(Coins(), 75 + 220);
  EXPECT_EQ(Prefs().GetInt("GROW_pomato_AMOUNT"), 1);
}

TEST_F(GreenhouseJourney, TheCountdownClosesByItselfAndAnOddPairGivesTheFunnySprout) {
  Enter();
  Cross(kPotato, kPotato);
  AskForGreenhouse();
  EXPECT_TRUE(GreenhouseManager::Instance().GetSelectionEndTime());
  // Two potatoes take one minute. Afterwards the countdown is gone, but the stock stays empty
  // until the greenhouse is entered.
  player->Wait(60);
  EXPECT_FALSE(drive::TryLocate("countdownText"));
  EXPECT_FALSE(GreenhouseManager::Instance().GetSelectionEndTime());
  EXPECT_THAT(Stock(), IsEmpty());

  TapThrough({"breedingMapBtn", "fullScreenButton", "breedingMapBtn"});
  player->WaitForScene(SceneName::GREENHOUSE);
  EXPECT_THAT(Stock(), ElementsAre("genetic_fail"));
}

TEST_F(GreenhouseJourney, RefundsTheSeedsOfACrossingThatNeverStarts) {
  Enter();
  TapThrough({kAdd, kCarrot, kAdd, kPumpkin, "BuyRejectWindow/priceButton"});
  // Noted after the pumpkin was bought with crystals, so the refund shows as a rise of 5.
  const int crystals = Crystals();
  TapThrough({"cancelButton"});
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Crystals(), crystals + 5) << "the price before the level lock";

  // Leaving with a single seed picked has to give its price back too.
  TapThrough({kAdd, kTomato, "homeBtn"});
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Coins(), 100);

  AskForGreenhouse();
  player->WaitForScene(SceneName::GREENHOUSE);
  TapThrough({kAdd, kTomato, kAdd, kCarrot});
  // 100 - 10 - 20 = 70 with both seeds picked but not confirmed, so the relaunch owes the full 30.
  ASSERT_EQ(Coins(), 70);
  Return();
  EXPECT_EQ(Coins(), 100);
}

TEST_F(GreenhouseJourney, GivingUpARunningCrossingRefundsNothing) {
  Enter();
  Cross(kPotato, kTomato);
  AskForGreenhouse();
  TapThrough({"cancelButton"});
  player->WaitForScene(SceneName::GREENHOUSE);
  EXPECT_FALSE(drive::TryLocate("Plant"));
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr("selectionInterrupt"));
  // Long past the ten minutes, so a crossing that was still alive would have finished and raised
  // its sign.
  Return(1000);
  EXPECT_EQ(Coins(), 75);
  EXPECT_FALSE(GreenhouseManager::HasNotify());
}

TEST_F(GreenhouseJourney, ForgetsSeedsThatTheConfigurationNoLongerHas) {
  LaunchAs();
  GameManager::Inventory().Seeds = {"moonbean", "pomato"};
  // The crossing began at the start of the game's clock and would be done on return, but one
  // parent is unknown, so it must be dropped without a notice.
  GameManager::Inventory().GreenhousePar = {"potato", "moonbean", options.start};
  Return(1000);
  EXPECT_THAT(Stock(), ElementsAre("pomato"));
  EXPECT_THAT(log.Problems(), Contains(HasSubstr("moonbean")));
  EXPECT_FALSE(GreenhouseManager::HasNotify());
}

TEST_F(GreenhouseJourney, TheTutorialReturnsUntilItHasBeenSeenToTheEnd) {
  LaunchAs({.level = 8});
  // Both passes take the same steps and differ only in the last wait. Quitting right after the
  // final tap must not count as seen, and the second pass starts from that.
  for (const bool staysToTheEnd : {false, true}) {
    EXPECT_TRUE(GreenhouseManager::IsTutorialAvailable());
    AskForGreenhouse();
    player->WaitForScene(SceneName::GREENHOUSE);
    TapThrough({"pairOkButton"});
    player->Wait(2);
    TapThrough({"setSeedButton"});
    if (staysToTheEnd) player->Wait(2);
    Return();
  }
  EXPECT_FALSE(GreenhouseManager::IsTutorialAvailable());
  AskForGreenhouse();
  player->WaitForScene(SceneName::GREENHOUSE);
  EXPECT_FALSE(drive::TryLocate("pairOkButton"));
}

TEST_F(GreenhouseJourney, TheWayThereIsBarredByLevelAndNeedsAndWakesASleeper) {
  LaunchAs({.level = 7});
  TapThrough({"mapBtn"});
  EXPECT_FALSE(drive::TryLocate("breedingMapBtn"));
  EXPECT_TRUE(drive::TryLocate("breedingLockedBtn"));

  // Level 8 opens the way, but a pressing need still stops the trip with a warning.
  LaunchAs({.needs = {{ENeedType::TOILET, 5}}, .level = 8});
  AskForGreenhouse();
  EXPECT_THAT(TextsOnScreen(), Contains("Plumo needs the toilet first!"));

  LaunchAs({.needs = {{ENeedType::TIREDNESS, 50}}, .isAsleep = true, .level = 8});
  AskForGreenhouse();
  player->WaitForScene(SceneName::GREENHOUSE);
  // Entering the greenhouse has to end the sleep, and there is no sleeping there.
  EXPECT_FALSE(NeedsManager::CanSleep());
}

}  // namespace
}  // namespace plumopal::test
