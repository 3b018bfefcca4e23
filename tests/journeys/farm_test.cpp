/*
 * Plays the farm from the guided tutorial to ordinary sowing, watering, weeding, potions and
 * harvest. Beds are prepared by writing saved parameters into the inventory before the farm scene
 * is entered, and plants age through their sowing time, a relaunch or time in the background.
 * Dragging is split in two: one helper pulls and keeps holding, another drops, so that the
 * journeys can look at the state between them. Results are read from the bed, the wallet, the
 * event log and the saved file.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/garden.h"
#include "farm/plants/plant.h"
#include "farm/tutorial/farm_tutorial.h"
#include "meta/achievements/game_event_logger.h"
#include "meta/hud/main_ui.h"
#include "meta/level_up/level_up_handler.h"
#include "pet/needs/needs_manager.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Step = FarmTutorial::NextExpectedAction;

constexpr double kHours = 3 * 3600;
constexpr char kAnnouncement[] = "fullScreenTopButton";

class FarmJourney : public JourneyTest {
 protected:
  // Waits after each tap, so that windows and buttons brought up by one tap are there for the
  // next.
  void TapThrough(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      player->Tap(target);
      player->Wait(1.1);
    }
  }

  void GoToFarm() {
    player->WaitForScene(SceneName::LIVINGROOM);
    TapThrough({"mapBtn", "farmMapBtn"});
    player->WaitForScene(SceneName::FARM);
    player->Wait(0.5);
  }

  // Marks the tutorial as done after the launch and before the farm is entered, where it would
  // otherwise take over.
  void LaunchAsFarmer(const ReturningPlayer& saved = {}) {
    LaunchAs(saved);
    FarmManager::SetTutorialCompleted();
  }

  /// Saves the plant, sown a while ago, in the first bed.
  static void PresetPlant(const std::string& plantId, int secondsAgo, int growTime) {
    auto& beds = GameManager::Inventory().BedParams;
    // Resets the whole list to empty beds of the full count first, so that index 0 and the other
    // beds exist even in a new save.
    beds.assign(FarmManager::GARDEN_BED_COUNT, GardenBedDynamicInfo().GetSaveParams());
    // A sowing time in the past stands for growth already done. Sown 10800 seconds ago with a
    // growing time of 180, a plant is ripe on arrival.
    const DateTime sown = Application::Now().AddSeconds(-secondsAgo);
    beds[0].plantParams = {plantId, sown, sown, sown, growTime};
  }

  // Presses the target and moves up without letting go, so the caller must release. Locate counts
  // y from the bottom and Move from the top: on a screen 720 high, a target at 200 pulled by 130
  // goes to 720 - 200 - 130 = 390, up from 520.
  void PullUp(std::string_view target, int pixels) {
    const Vec2 point = drive::Locate(target);
    player->Press(target);
    player->Move(fmt::format("{:.0f},{:.0f}", point.x, Application::ScreenSize().y - point.y - pixels), 0.3);
  }

  // Ends the hold that PullUp began, once the pointer has travelled to the target.
  void DropOn(std::string_view target) {
    player->Move(target, 0.3);
    player->Release();
    player->Wait(0.1);
  }

  void WaitForStep(Step step) {
    player->WaitUntil([step] { return FarmTutorial::CurrentStep() == step; }, "the tutorial's step");
    player->Wait(1.1);
  }

  /// Cups that a crop has won are announced over the farm.
  void DismissAnnouncements() {
    player->Wait(2);
    // The bound keeps an announcement that won't close from hanging the journey.
    for (int taps = 0; taps < 5 && Shows(kAnnouncement); ++taps) TapThrough({kAnnouncement});
  }

  static FarmGardenBed& Bed(std::size_t index = 0) { return *Garden::Instance().AllBeds()[index]; }
  static bool Shows(std::string_view target) { return drive::TryLocate(target).has_value(); }
  static int Coins() { return GameManager::Profile().Currency.Value(); }
  static bool MapBounces() { return GameManager::MainUi().Owner().Find("mapBtn").Get<Animator>()->GetBool("Bounce"); }
};

TEST_F(FarmJourney, APennilessPlayerIsLedThroughTheWholeTutorialAndKeepsTheSavedPlant) {
  LaunchAs({.coins = 0});
  // The tutorial grows a plant of its own in the first bed, so this saved one shows whether the
  // bed is given back afterwards.
  PresetPlant("carrot", 0, 10000);
  EXPECT_TRUE(MapBounces());
  GoToFarm();
  EXPECT_EQ(Coins(), 20);
  EXPECT_FALSE(Shows("homeBtn") || Shows("mapBtn") || Shows("wateringCan") || Shows("Plant"));

  // Closing the seed store without buying must leave the tutorial at its first step.
  TapThrough({"addButton", "exitButton"});
  EXPECT_EQ(FarmTutorial::CurrentStep(), Step::OPEN_SEED_STORE);
  TapThrough({"addButton", "tutorialSeed"});
  WaitForStep(Step::PLANT_WATERING);
  player->Drag("wateringCan", "Plant");
  WaitForStep(Step::PLANT_WEED_PULL_OUT);
  for (int weeds = 0; weeds < 3 && Bed().HasWeed(); ++weeds) {
    PullUp("Weed", 130);
    // Checked while the weed is still held: pulling it out moves the step on, before the drop.
    EXPECT_EQ(FarmTutorial::CurrentStep(), Step::PLANT_WEED_DIG_OUT);
    DropOn("basket");
  }
  WaitForStep(Step::OPEN_BUF_STORE);
  TapThrough({"Plant", "tutorialBuff"});
  EXPECT_EQ(FarmTutorial::CurrentStep(), Step::GROW_UP);
  // The 20 coins granted on arrival cover the seed and the potion exactly.
  EXPECT_EQ(Coins(), 0);
  WaitForStep(Step::DIG_OUT_PLANT);
  DismissAnnouncements();
  TapThrough({"Plant", "toSell"});

  EXPECT_TRUE(FarmManager::IsTutorialCompleted());
  EXPECT_GE(Coins(), 10);
  EXPECT_EQ(GameEventLogger::GetEvent("potato"), 1);
  EXPECT_EQ(NeedsManager::Wash().Level.Value(), 0);
  EXPECT_EQ(Bed().GetPlantId(), "carrot");
  TapThrough({"homeBtn"});
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_FALSE(MapBounces());
}

TEST_F(FarmJourney, APetTooTiredToBuyMayLeaveTheTutorialWhichThenStartsOver) {
  LaunchAs();
  GoToFarm();
  TapThrough({"addButton"});
  // The tiredness strikes while the seed store is open, so the purchase itself has to be refused
  // and the way out has to work in the middle of the tutorial.
  NeedsManager::Tiredness().Decrease(99);
  player->Wait(1);
  if (Shows("okButton")) TapThrough({"okButton"});
  TapThrough({"tutorialSeed", "okButton", "exitButton", "homeBtn"});
  player->WaitForScene(SceneName::LIVINGROOM);

  TapThrough({"mapBtn", "farmMapBtn", "okButton"});
  EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::LIVINGROOM));
  // Enters the scene directly, since the map has just turned the tired pet away.
  player->Open(SceneName::FARM);
  EXPECT_EQ(FarmTutorial::CurrentStep(), Step::OPEN_SEED_STORE);
}

TEST_F(FarmJourney, TheSprinklerOnAnEmptySavedBedSurvivesTheTutorial) {
  LaunchAs();
  PresetPlant("carrot", 0, 10000);
  auto& saved = GameManager::Inventory().BedParams;
  // The bed holds a sprinkler but no plant, so code that keeps only planted beds would lose it.
  saved[1].bufsParams = {.hasAutoWatering = true, .autoWateringAppearTime = Application::Now()};
  GoToFarm();
  FarmTutorial::ForceMoveToState(Step::FINISH);
  EXPECT_TRUE(saved[1].bufsParams.hasAutoWatering);
}

TEST_F(FarmJourney, APlantGrowsWhileTheGameIsClosedCountsOnceAndIsSold) {
  LaunchAsFarmer();
  GoToFarm();
  TapThrough({"addButton", "seedsButtons#0"});
  // The seed may come up as a variety whose name only begins with potato, so the journey keeps the
  // actual id for its later checks and prices.
  const std::string plantId = Bed().GetPlantId();
  ASSERT_THAT(plantId, StartsWith("potato"));
  GameManager::SaveInventory();
  EXPECT_THAT(dataFolder.Read("idata.json"), HasSubstr(plantId));

  // The first launch skips three hours and finds the plant ripe. The second skips none and must
  // not count the same plant again.
  for (int visit = 0; visit < 2; ++visit) {
    Launch(visit == 0 ? kHours : 0);
    player->WaitForScene(SceneName::LIVINGROOM);
    EXPECT_TRUE(Shows("mapNotify"));
    // Hours away wear the needs down, and a pet in want is turned back on its way to the farm.
    for (MainNeed* need : NeedsManager::Instance().GetCriticalNeeds()) need->Level.Set(100);
    GoToFarm();
    DismissAnnouncements();
    EXPECT_EQ(GameEventLogger::GetEvent(plantId), 1);
  }

  const int coins = Coins();
  TapThrough({"Plant", "toSell"});
  EXPECT_EQ(Coins() - coins, plantId == "potato" ? 12 : 36);
  GameManager::SaveInventory();
  EXPECT_THAT(dataFolder.Read("idata.json"), Not(HasSubstr(plantId)));
  EXPECT_TRUE(Shows("addButton"));
}

TEST_F(FarmJourney, AGrownPlantSpringsBackFromAPullAndCanBeStored) {
  LaunchAsFarmer();
  PresetPlant("carrot", kHours, 180);
  GoToFarm();
  DismissAnnouncements();
  PullUp("Plant", 200);
  player->Release();
  // Let go away from the basket, the plant has to return to its bed before the next tap can reach
  // it.
  player->Wait(1);
  TapThrough({"toFridge"});
  EXPECT_FALSE(Bed().HasPlant());
  EXPECT_THAT(std::vector(GameManager::Inventory().Food.begin(), GameManager::Inventory().Food.end()),
              Contains("carrot"));
}

TEST_F(FarmJourney, TimeAwayNeverSlowsAPlantAndOnlyTheBasketThrowsItAway) {
  LaunchAsFarmer();
  PresetPlant("carrot", 200, 1000);
  GoToFarm();
  EXPECT_TRUE(Shows("waterImg"));
  // The figure still shows the full 1000 seconds while the plant asks for water. Once watered, it
  // must drop below 400, although only about 200 seconds have passed since sowing.
  EXPECT_EQ(Bed().GetGardenBedParams().plantParams.secondsTillGrowUp, 1000);
  player->Drag("wateringCan", "Plant");
  player->Wait(0.5);
  EXPECT_FALSE(Shows("waterImg"));
  EXPECT_LT(Bed().GetGardenBedParams().plantParams.secondsTillGrowUp, 400);

  PullUp("Plant", 150);
  EXPECT_TRUE(Bed().somePlantPulledOut.Value());
  EXPECT_FALSE(Shows("timeInfoObject"));
  // A point away from the basket, so the plant must go back to its bed. The same pull ending on
  // the basket removes it.
  DropOn("640,200");
  ASSERT_TRUE(Bed().HasPlant());
  PullUp("Plant", 150);
  DropOn("basket");
  EXPECT_FALSE(Bed().HasPlant());
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Shows("addButton"));
}

TEST_F(FarmJourney, WeedsGuardTheirBedUntilTheLastIsInTheBasketAndPotionsShowUntilTheHarvest) {
  LaunchAsFarmer();
  PresetPlant("tomato", 0, 1000);
  GameManager::Inventory().BedParams[0].weedParams.weedAppearTime = Application::Now();
  GoToFarm();
  TapThrough({"bed0"});
  EXPECT_FALSE(Shows("exitButton"));
  PullUp("Weed", 130);
  // A weed dropped beside the basket doesn't count as removed. The loop then clears what is left,
  // and growth may not speed up until the last weed is gone.
  DropOn("640,200");
  for (int weeds = 0; weeds < 3 && Bed().HasWeed(); ++weeds) {
    EXPECT_EQ(Bed().GetGardenBedParams().plantParams.secondsTillGrowUp, 1000);
    PullUp("Weed", 130);
    DropOn("basket");
  }
  EXPECT_LT(Bed().GetGardenBedParams().plantParams.secondsTillGrowUp, 500);

  TapThrough({"bed0", "bufsButtons#0"});
  const Object& bottle = Bed().Owner().Find("grow_potion");
  EXPECT_TRUE(bottle.IsActiveInHierarchy());
  player->Background();
  // The time in the background exceeds what the plant still needs, so it ripens there, and the
  // bottle must vanish with it.
  player->Foreground(1500);
  player->Wait(1.5);
  EXPECT_TRUE(Bed().IsPlantGrowUp());
  EXPECT_FALSE(bottle.IsActiveInHierarchy());
}

TEST_F(FarmJourney, TheFreePlantWaitsForAnOpenBedAndAnUnknownPlantBlocksNone) {
  LaunchAsFarmer();
  LevelUpHandler::SaveFreeSeed("tomato");
  PresetPlant("carrot", 0, 1000);
  GoToFarm();
  EXPECT_FALSE(Bed(1).HasPlant());
  EXPECT_THAT(TextsOnScreen(), ::testing::IsSupersetOf({"3", "5", "9"}));

  TapThrough({"homeBtn"});
  player->WaitForScene(SceneName::LIVINGROOM);
  // An id that the configuration doesn't know must leave the bed free, so the waiting tomato lands
  // there and the stored free seed is cleared.
  PresetPlant("withdrawn", 0, 1000);
  GoToFarm();
  EXPECT_THAT(Bed().GetPlantId(), StartsWith("tomato"));
  EXPECT_EQ(LevelUpHandler::FreeSeed(), "");
}

}  // namespace
}  // namespace plumopal::test
