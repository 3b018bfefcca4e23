/*
 * Plays the farm's first bed through buying seeds, adding potions and harvesting, by tapping named
 * targets and then reading the bed, the balances and the preferences. A test launches a saved
 * player on the farm with EnterAs, puts a plant in the bed by Sow or Ripen when it needs no
 * purchase, and taps on with TapThrough. The expected sums rest on the starting balances, 100
 * coins and 10 crystals unless the test gives others.
 */
#include <gmock/gmock.h>

#include "engine/system/prefs.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/garden.h"
#include "pet/needs/needs_manager.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr char kAdd[] = "addButton";
constexpr char kPotato[] = "seedsButtons#0";  // Level 1: 5 coins, or 1 crystal.
constexpr char kCarrot[] = "seedsButtons#1";  // Level 2: 10 coins, or 1 crystal.
constexpr char kTomato[] = "seedsButtons#2";  // Level 4: 20 coins, or 2 crystals.

class PlantStoreJourney : public JourneyTest {
 protected:
  // The preference goes in between the launch and the farm's opening, so that the scene finds it
  // already set.
  void EnterAs(const ReturningPlayer& saved) {
    LaunchAs(saved);
    Prefs().SetInt("FarmTutorial", 1);
    player->Open(SceneName::FARM);
  }

  void TapThrough(std::initializer_list<std::string_view> targets) {
    // The pause follows the last tap too, so checks right after a call see a settled screen. Where
    // two taps must come close together, the tests call player->Tap for the first.
    for (const std::string_view target : targets) {
      player->Tap(target);
      player->Wait(1.1);
    }
  }

  /// Straight into the first bed, so that it is never the unique kind, and safe from weeds.
  void Sow(const std::string& plantId, bool isRipe = false) {
    // A scratch bed turns the plant into save parameters, and the real bed restores from those, as
    // if from a save. A ripe plant has no time left and its growing-up event already marked as
    // executed.
    GardenBedDynamicInfo bed;
    bed.SetPlant(plantId, false);
    GardenbedConfig::AllParams record = bed.GetSaveParams();
    if (isRipe) {
      record.plantParams.secondsTillGrowUp = 0;
      record.plantParams.growUpEventExecuted = true;
    }
    Bed().RestoreFarmGardenBedParams(record);
    player->Wait(0.5);
  }

  void Ripen(const std::string& plantId) { Sow(plantId, true); }

  // Takes the first bed without a check, so the farm must have been opened before the call.
  static FarmGardenBed& Bed() { return *Garden::Instance().AllBeds()[0]; }
  static bool IsStoreOpen() { return drive::TryLocate("exitButton").has_value(); }
  static int Coins() { return GameManager::Profile().Currency.Value(); }
  static int Crystals() { return GameManager::Profile().PremiumCurrency.Value(); }
  static float Energy() { return NeedsManager::Tiredness().Level.Value(); }
};

TEST_F(PlantStoreJourney, SellsOneSeedAtEachOpeningThoughEveryTapCostsEnergy) {
  EnterAs({.level = 2});
  TapThrough({kAdd, "exitButton"});
  EXPECT_FALSE(IsStoreOpen());

  TapThrough({kAdd});
  EXPECT_FALSE(drive::TryLocate("hybridsButton"));
  EXPECT_FALSE(drive::TryLocate("bufsButtons"));
  // Read with the store already open, so the tap that opened it is not in the sum. The carrot is
  // tapped without a pause and the potato straight after: 100 - 10 = 90 coins shows that one seed
  // was sold, while the energy falls by 7 for both taps.
  const float energy = Energy();
  player->Tap(kCarrot);
  TapThrough({kPotato});
  EXPECT_THAT(Bed().GetPlantId(), StartsWith("carrot"));
  EXPECT_EQ(Coins(), 90);
  EXPECT_NEAR(Energy(), energy - 4 - 3, 0.2);
  EXPECT_FALSE(IsStoreOpen());
}

TEST_F(PlantStoreJourney, OffersCrystalsForMissingCoinsOrLevels) {
  // Three coins pay for neither seed, so each row leads to the offer in crystals. The carrot costs
  // 1 of 10 and leaves 9; the tomato, two levels above the player, takes its price from the level
  // lock. The last row has no crystals, so the store has to stay open.
  const struct {
    const char* seed;
    int crystals;
    const char* report;
    const char* planted;
    int crystalsLeft;
  } cases[] = {
      {kCarrot, 10, "seedLockedNoMoney", "carrot", 9},
      {kTomato, 10, "seedLockedLowLevel", "tomato", 10 - MCurrencyPrice::GetPriceIncreasedByLevelLock(2, 4, 2)},
      {kCarrot, 0, "seedLockedNoMoney", "", 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.report);
    EnterAs({.level = 2, .coins = 3, .crystals = each.crystals});
    TapThrough({kAdd, each.seed, "BuyRejectWindow/close"});
    EXPECT_FALSE(Bed().HasPlant());
    EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr(each.report));

    // Closing the offer left the store open, so the seed can be tapped again without the add
    // button.
    TapThrough({each.seed, "BuyRejectWindow/priceButton"});
    EXPECT_THAT(Bed().GetPlantId(), StartsWith(each.planted));
    EXPECT_EQ(IsStoreOpen(), each.crystals == 0);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Crystals(), each.crystalsLeft);
    // Empties the bed before the next row, which begins by expecting no plant.
    Bed().DigOutPlant();
  }
}

TEST_F(PlantStoreJourney, ATiredPetBuysNothing) {
  EnterAs({});
  TapThrough({kAdd});
  // Drained after the store has opened, so that it is the seed's tap that meets the empty level.
  NeedsManager::Tiredness().Level.Set(0);
  TapThrough({kPotato});
  EXPECT_THAT(TextsOnScreen(), Contains("Plumo needs some sleep first!"));
  EXPECT_FALSE(Bed().HasPlant());
  EXPECT_EQ(Coins(), 100);
}

TEST_F(PlantStoreJourney, OffersOnlyThePotionsThatABedLacks) {
  // The first two potions use up exactly these 55 coins. The third is therefore offered for a
  // crystal, which takes 10 down to 9.
  EnterAs({.coins = 55});
  Sow("tomato");
  TapThrough({"Plant", "bufsButtons#3"});
  EXPECT_TRUE(Bed().HasAutoWatering());
  TapThrough({"Plant"});
  EXPECT_FALSE(drive::TryLocate("bufsButtons#2")) << "the sprinkler does for the water potion too";
  TapThrough({"bufsButtons#0"});
  EXPECT_TRUE(Bed().HasGrowPotion());
  EXPECT_EQ(Coins(), 0);

  TapThrough({"Plant", "bufsButtons", "BuyRejectWindow/priceButton"});
  EXPECT_TRUE(Bed().HasWeedPotion());
  EXPECT_EQ(Crystals(), 9);
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr("WEED_POTION"));
  TapThrough({"Plant"});
  EXPECT_FALSE(IsStoreOpen());
}

TEST_F(PlantStoreJourney, WithdrawsItsOfferOfAPotionWhenThePlantRipens) {
  EnterAs({.coins = 0});
  Sow("potato");
  TapThrough({"Plant", "bufsButtons"});
  // Makes sure there is an offer to withdraw; without it the checks at the end would pass for
  // nothing.
  ASSERT_TRUE(drive::TryLocate("BuyRejectWindow/priceButton"));
  player->Background();
  player->Foreground(600);
  player->Wait(1);
  EXPECT_FALSE(IsStoreOpen());
  EXPECT_FALSE(drive::TryLocate("BuyRejectWindow/priceButton"));
}

TEST_F(PlantStoreJourney, EveryShowingOfAHarvestCountsAndItPaysTwiceItsPrice) {
  EnterAs({});
  Ripen("potato");
  TapThrough({"Plant"});
  EXPECT_THAT(TextsOnScreen(), ::testing::IsSupersetOf({"Potato", "12"}));
  // No pause here, so that the next tap on the plant comes too soon and is not counted.
  player->Tap("screenCoverButton");
  TapThrough({"Plant"});
  EXPECT_FALSE(drive::TryLocate("toSell")) << "too soon after closing";
  EXPECT_EQ(Prefs().GetInt("GROW_potato_AMOUNT"), 1);
  TapThrough({"Plant", "screenCoverButton"});
  EXPECT_EQ(Prefs().GetInt("GROW_potato_AMOUNT"), 2);

  // A plain launch goes on from what was stored: the ripe potato is still there and its count
  // moves from 2 to 3. Selling then adds the 12 coins shown earlier, 100 to 112.
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Open(SceneName::FARM);
  TapThrough({"Plant", "toSell"});
  EXPECT_EQ(Prefs().GetInt("GROW_potato_AMOUNT"), 3);
  EXPECT_EQ(Coins(), 112);
  EXPECT_FALSE(Bed().HasPlant());

  Ripen("potato");
  TapThrough({"Plant", "vegButton"});
  EXPECT_EQ(Prefs().GetInt("GROW_potato_AMOUNT"), 4);
  EXPECT_EQ(Coins(), 124);
}

TEST_F(PlantStoreJourney, TheFridgeTakesSimpleCropsUpToItsLimit) {
  EnterAs({});
  auto& food = GameManager::Inventory().Food;
  // Two potatoes are in before the harvest, which brings them to three.
  for (const char* id : {"potato", "carrot", "potato"}) food.Add(id);
  Ripen("potato");
  TapThrough({"Plant", "toFridge"});
  EXPECT_EQ(std::ranges::count(food, "potato"), 3);
  EXPECT_EQ(Coins(), 100);

  // The potato was accepted with two stored and is no longer offered with three. The other kinds
  // have none stored and are not offered either. Selling clears the bed for the next round.
  for (const char* plantId : {"potato", "carrot_unique", "pomato"}) {
    Ripen(plantId);
    TapThrough({"Plant"});
    EXPECT_FALSE(drive::TryLocate("toFridge")) << plantId;
    TapThrough({"toSell"});
  }
}

}  // namespace
}  // namespace plumopal::test
