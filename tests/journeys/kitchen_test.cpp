/*
 * Plays the kitchen as a player would, with taps and drags, and checks plates, needs, money and
 * saved keys along the way. A test launches the game, enters the room, puts food on plates and
 * often drags it to the pet's mouth. Results are read from the live world and profile, or from
 * prefs and the data folder, where a relaunch finds them again. The waits built into the helpers
 * let windows, scrolling and food come to rest before the next look.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/system/prefs.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "meta/level_up/level_up_handler.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/kitchen/plate_controller.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The first cells of the fridge, up to level 2.
constexpr char kApple[] = "FridgeFoodItem#0";    // Free.
constexpr char kCupcake[] = "FridgeFoodItem#1";  // 2 crystals.
constexpr char kBanana[] = "FridgeFoodItem#2";   // Level 2: 4 coins, or 1 crystal.

class KitchenJourney : public JourneyTest {
 protected:
  void EnterAs(const ReturningPlayer& saved) {
    LaunchAs(saved);
    Enter();
  }

  void Enter() {
    player->Open(SceneName::KITCHEN);
    player->Wait(0.5);
  }

  void TapAndWait(std::string_view target) {
    player->Tap(target);
    player->Wait(1);
  }

  // Leaves with backBtn because the fridge stays open while a plate is free. Filling the last free
  // plate shuts it without that tap, so call this with at least one other plate empty.
  void Serve(std::string_view addButton, std::string_view cell) {
    TapAndWait(addButton);
    TapAndWait(cell);
    TapAndWait("backBtn");
  }

  // A name without a # suffix finds the first match, so with several plates filled it is the first
  // plate's food that moves.
  void DragFoodTo(std::string_view target) {
    player->Drag("FoodItem", target);
    player->Wait(1);
  }

  // Plates without food are listed as well, so an entry's index is the number in the matching
  // addBtn and plate_ key.
  static std::vector<std::string> Plates() {
    std::vector<std::string> foods;
    for (const Object* object : World::Current().ActiveObjects()) {
      if (const auto* plate = object->Get<PlateController>()) foods.push_back(plate->FoodId);
    }
    return foods;
  }

  static bool IsFridgeOpen() { return drive::TryLocate("FridgeController").has_value(); }
  static float Hunger() { return NeedsManager::Hungry().Level.Value(); }
  static int Coins() { return GameManager::Profile().Currency.Value(); }
  static int Crystals() { return GameManager::Profile().PremiumCurrency.Value(); }
};

TEST_F(KitchenJourney, BuysAFoodThatWaitsOnItsPlateAcrossARestartAndFeedsItOnce) {
  EnterAs({.needs = {{ENeedType::HUNGRY, 40}}, .level = 2});
  // The third button has index 2, so the banana lands on the last plate and is saved under
  // plate_2. At level 2 it costs 4 coins: 100 - 4 = 96.
  Serve("addBtn#2", kBanana);
  EXPECT_FALSE(IsFridgeOpen());
  EXPECT_EQ(Coins(), 96);
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr("banana"));

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  Enter();
  ASSERT_THAT(Plates(), ElementsAre("", "", "banana"));

  const float before = Hunger();
  player->Drag("FoodItem", "Mouth");
  player->Tap("Mouth");  // On the food, which has not vanished yet.
  player->Wait(1);
  // One meal is worth 20. Had the second touch fed the pet too, the level would be up by 40 and
  // the eaten count at 2.
  EXPECT_NEAR(Hunger(), before + 20, 0.5);
  EXPECT_THAT(Plates(), ElementsAre("", "", ""));
  EXPECT_FALSE(Prefs().HasKey("plate_2"));
  EXPECT_EQ(Prefs().GetInt("EAT_banana_AMOUNT"), 1);
  EXPECT_TRUE(drive::TryLocate("addBtn#2"));
}

TEST_F(KitchenJourney, TheTutorialServesOneMealAndThenShowsTheWayOn) {
  dataFolder.Write("prefs.json", R"({"START_WARNING_AGREE": 1, "MainTutorial": 1})");
  // The second visit shows that the tutorial's apple is not served again beside the first.
  for (int visit = 0; visit < 2; ++visit) {
    Launch();
    player->WaitForScene(SceneName::LIVINGROOM);
    Enter();
    EXPECT_THAT(Plates(), ElementsAre("", "apple", ""));
  }
  EXPECT_TRUE(drive::TryLocate("hand"));

  DragFoodTo("Mouth");
  EXPECT_EQ(Hunger(), 100);
  EXPECT_FALSE(drive::TryLocate("hand"));
  EXPECT_FALSE(drive::TryLocate("addBtn"));
  EXPECT_TRUE(drive::TryLocate("toiletBtn"));
}

TEST_F(KitchenJourney, TheAddButtonsBeckonForAHungryPetUntilOneIsPressed) {
  const auto beckoning = [] {
    return std::ranges::count_if(World::Current().ActiveObjects(), [](const Object* object) {
      return object->Name() == "addBtn" && object->Get<Animator>()->IsInState("beckon");
    });
  };
  EnterAs({.needs = {{ENeedType::HUNGRY, 10}}});
  EXPECT_EQ(beckoning(), 0);
  player->Wait(3);
  EXPECT_EQ(beckoning(), 3);
  TapAndWait("addBtn");
  TapAndWait("backBtn");
  EXPECT_EQ(beckoning(), 0);
}

TEST_F(KitchenJourney, FoodGoesBackToItsPlateWhenItIsMissedOrRefused) {
  struct Case {
    const char* why;
    float toilet;
    float hunger;
    const char* dropAt;
  };
  EnterAs({});
  Serve("addBtn", kApple);
  const Vec2 onThePlate = drive::Locate("FoodItem");
  for (const Case& row : {Case{"a miss", 100, 50, "1000,200"}, Case{"a more urgent need", 5, 50, "Mouth"}}) {
    SCOPED_TRACE(row.why);
    // Lowers a full toilet level to the row's: 100 - 5 takes off 95 and leaves 5, well below the
    // hunger of 50, so the pet refuses to eat. The first row takes off nothing.
    NeedsManager::Toilet().Decrease(100 - row.toilet);
    NeedsManager::Hungry().Level.Set(row.hunger);
    DragFoodTo(row.dropAt);
    EXPECT_NEAR(Hunger(), row.hunger, 0.5);
    EXPECT_THAT(Plates(), ElementsAre("apple", "", ""));
    EXPECT_LT(glm::distance(drive::Locate("FoodItem"), onThePlate), 1);
    EXPECT_FALSE(Prefs().HasKey("EAT_apple_AMOUNT"));
  }
}

TEST_F(KitchenJourney, TheLastPlateShutsTheFridgeAndNothingIsPaidWithoutAPlate) {
  EnterAs({});
  TapAndWait("addBtn#1");
  // The first food goes to the plate whose button was pressed and the next ones to the free
  // plates, hence the cupcake in the middle.
  for (const char* cell : {kCupcake, kApple, kApple}) TapAndWait(cell);
  EXPECT_THAT(Plates(), ElementsAre("apple", "cupcake", "apple"));
  EXPECT_FALSE(IsFridgeOpen());

  // Filled while its door still swings, the fridge stays open.
  NeedsManager::Hungry().Level.Set(50);
  DragFoodTo("Mouth");
  player->Tap("addBtn");
  player->Wait(0.65);
  TapAndWait(kApple);
  ASSERT_TRUE(IsFridgeOpen());
  TapAndWait(kCupcake);
  // The first cupcake took 10 crystals down to 8; the second tap finds no free plate and takes
  // nothing.
  EXPECT_EQ(Crystals(), 8);
}

TEST_F(KitchenJourney, FoodThatCannotBeBoughtIsOfferedForCrystals) {
  struct Case {
    const char* why;
    ReturningPlayer saved;
    const char* message;
    const char* served;
    int crystalsLeft;
  };
  // Getting the banana before level 2 takes 2 crystals, 10 - 2 = 8, while a lack of coins takes
  // its plain price of 1 and leaves 9. The last row's single crystal would cover the plain price
  // but not the early one, so nothing is served.
  const Case cases[] = {
      {"too early", {.level = 1}, "Opens at level 2.\nGet it now?", "banana", 8},
      {"short of coins", {.level = 2, .coins = 3}, "You don't have enough.\nPay with crystals?", "banana", 9},
      {"short of crystals too", {.level = 1, .crystals = 1}, "Opens at level 2.\nGet it now?", "", 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.why);
    EnterAs(row.saved);
    TapAndWait("addBtn");
    TapAndWait(kBanana);
    EXPECT_THAT(TextsOnScreen(), Contains(row.message));
    TapAndWait("20,400");  // Beside the fridge, behind the window.
    TapAndWait("priceButton");
    EXPECT_TRUE(IsFridgeOpen());
    EXPECT_THAT(Plates(), ElementsAre(row.served, "", ""));
    EXPECT_EQ(Crystals(), row.crystalsLeft);
    EXPECT_EQ(Coins(), row.saved.coins);
    // A filled plate is stored in prefs; without this the next row would begin with the banana of
    // this one.
    Prefs().DeleteKey("plate_0");
  }

  // Goes on from the last row: the fridge is open and 1 crystal is left, too little for the
  // cupcake's 2.
  TapAndWait(kCupcake);
  EXPECT_FALSE(drive::TryLocate("priceButton")) << "what is priced in crystals has no other price";
  EXPECT_THAT(Plates(), ElementsAre("", "", ""));
}

TEST_F(KitchenJourney, ALevelsFreeMealWaitsForAFreePlate) {
  LaunchAs({.needs = {{ENeedType::HUNGRY, 50}}});
  for (const char* key : {"plate_0", "plate_1", "plate_2"}) Prefs().SetString(key, "apple");
  LevelUpHandler::SaveFreeFood("cake");
  Enter();
  EXPECT_EQ(LevelUpHandler::FreeFood(), "cake");

  DragFoodTo("Mouth");
  player->Tap("livingroomDoor");
  player->WaitForScene(SceneName::LIVINGROOM);
  Enter();
  EXPECT_THAT(Plates(), ElementsAre("cake", "apple", "apple"));
  EXPECT_EQ(LevelUpHandler::FreeFood(), "");
}

TEST_F(KitchenJourney, OwnedFoodIsServedWhateverItsLevelAndTheShelvesScrollToBothEnds) {
  LaunchAs({});
  GameManager::Inventory().Food.Add("waffle");  // The very last in the fridge.
  Enter();
  TapAndWait("addBtn");
  const auto swipe = [this](std::string_view from, std::string_view to) {
    for (int count = 0; count < 8; ++count) player->Drag(from, to, 0.2);
    player->Wait(1);
  };
  const Vec2 atTheTop = drive::Locate(kApple);
  swipe("860,220", "860,680");
  EXPECT_EQ(drive::Locate(kApple), atTheTop);
  swipe("860,650", "860,150");
  EXPECT_THAT(Plates(), ElementsAre("", "", "")) << "a drag chooses nothing";
  EXPECT_THAT(TextsOnScreen(), Not(Contains("42")));

  // The owned waffle shows "free" in place of its price; once it is used up, the price 42 and the
  // lock 20 appear.
  TapAndWait("free");
  EXPECT_THAT(Plates(), ElementsAre("waffle", "", ""));
  EXPECT_THAT(GameManager::Inventory().Food.Items(), IsEmpty());
  EXPECT_EQ(Coins(), 100);
  EXPECT_THAT(TextsOnScreen(), ::testing::IsSupersetOf({"42", "20"})) << "its price and its lock";
}

}  // namespace
}  // namespace plumopal::test
