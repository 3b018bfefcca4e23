/*
 * Checks the timing rules of a single garden bed against a clock that the tests set by hand. Sow
 * plants a potato at second 0 with chosen growing and drying times; RefreshAt moves the clock and
 * refreshes the bed, which is when drought and weeds take effect. GoTo alone moves the clock
 * without a refresh, so getters can be read with no such change. The last test hands saved beds to
 * the farm manager.
 */
#include "farm/beds/garden_bed_dynamic_info.h"

#include <limits>

#include "engine/system/application.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "farm/farm_manager.h"
#include "farm/plants/plant.h"
#include "support/core_test.h"

namespace plumopal::test {
namespace {

// Far beyond the seconds reached by the tests that use it, so drought plays no part in them.
constexpr int kNeverDry = 100000;
constexpr float kTwoDecimals = 0.005f;

class GardenBedRules : public CoreTest {
 protected:
  void SetUp() override {
    StartCore();
    _start = Application::Now();
  }

  /// Plants at second 0, without a weed, and refreshes once.
  void Sow(int growTime, int dryTime) {
    GoTo(0);
    // Written to the shared potato item, so it must come before SetPlant and also holds for
    // potatoes planted later in the test.
    GameModel::GetPlantItem("potato")->DryTime = dryTime;
    bed = {};
    bed.SetPlant("potato", false);
    // The growing time is set by way of the saved record: taken out, changed and loaded back.
    GardenbedConfig::AllParams record = bed.GetSaveParams();
    record.plantParams.secondsTillGrowUp = growTime;
    bed.LoadFromParams(record);
    // Without this first refresh the bed would not have been seen healthy, and later trouble would
    // not slow it; the test with the restored bed relies on that difference.
    bed.GetPlantStateObject();
  }

  DateTime Second(double seconds) const { return _start.AddSeconds(seconds); }
  void GoTo(double seconds) { device->clock.SetNow(Second(seconds)); }

  GardenBedStateObject RefreshAt(double seconds) {
    GoTo(seconds);
    return bed.GetPlantStateObject();
  }

  GardenBedDynamicInfo bed;

 private:
  DateTime _start;
};

TEST_F(GardenBedRules, TheGrowPotionDividesTheTimeLeft) {
  // The time left is divided by 1.7 and the fraction dropped: 60 gives 35.29, so 35, and 1 gives
  // 0.
  for (const auto& [before, after] : {std::pair{60, 35}, {100, 58}, {17, 10}, {1, 0}}) {
    Sow(before, kNeverDry);
    bed.AddBuff(BufType::GROW_POTION);
    EXPECT_EQ(bed.SecsTillGrowUp(), after);
  }

  Sow(100, kNeverDry);
  EXPECT_FLOAT_EQ(RefreshAt(40).GrowPercent, 40);
  bed.AddBuff(BufType::GROW_POTION);
  // At second 40 there are 60 seconds left, cut to 35, so the plant is ripe at 75 and 40 / 75 is
  // 53.33 percent.
  EXPECT_EQ(bed.ExpectedGrowUpTime(), Second(75));
  EXPECT_NEAR(bed.GetGrowPercent(), 53.33, kTwoDecimals);
  EXPECT_FALSE(RefreshAt(74.9).IsGrowUp());
  EXPECT_TRUE(RefreshAt(75).IsGrowUp());
  EXPECT_FALSE(bed.GetSaveParams().bufsParams.hasGrowPotion);
}

TEST_F(GardenBedRules, DroughtDoublesTheTimeLeftAndWateringHalvesItOnce) {
  Sow(100, 30);
  EXPECT_NEAR(RefreshAt(31).GrowPercent, 18.34, kTwoDecimals);
  // At second 31 there are 69 left, doubled to 138: 31 + 138 = 169. Watering at 50 halves the
  // remaining 119 to 59, which gives 109, and the second watering changes nothing.
  EXPECT_EQ(bed.ExpectedGrowUpTime(), Second(169));
  RefreshAt(50);
  bed.FlowWaterOn();
  bed.FlowWaterOn();
  EXPECT_EQ(bed.ExpectedGrowUpTime(), Second(109));
  EXPECT_NEAR(bed.GetGrowPercent(), 45.87, kTwoDecimals);
  EXPECT_EQ(bed.ExpectedDryTime(), Second(80));
}

TEST_F(GardenBedRules, AWeedDoublesTheTimeLeftAndWeedingHalvesIt) {
  Sow(100, kNeverDry);
  bed.DropWeedCoin(100, 60);
  EXPECT_FALSE(RefreshAt(60).HasWeed);
  EXPECT_TRUE(RefreshAt(61).HasWeed);
  // At second 61 there are 39 left, doubled to 78. Weeding at 70 halves the remaining 69 to 34, so
  // the plant is ripe at 104.
  EXPECT_EQ(bed.ExpectedGrowUpTime(), Second(139));
  RefreshAt(70);
  bed.DigOutWeed();
  EXPECT_EQ(bed.ExpectedGrowUpTime(), Second(104));
  EXPECT_TRUE(bed.GetWeedTime() == DateTime::Max() || bed.GetWeedTime() < Second(104));
}

TEST_F(GardenBedRules, PercentagesCountWholeSeconds) {
  using enum Plant::EGrowingState;
  Sow(100, 30);
  for (const auto& [second, percent, stage] :
       {std::tuple{49.99, 49.0f, GROWING1}, {50, 50, GROWING2}, {99.999, 99, GROWING2}, {100, 100, GROWD_UP}}) {
    // No refresh here: the bed is past its drying time of 30, yet its growth is not slowed.
    GoTo(second);
    EXPECT_FLOAT_EQ(bed.GetGrowPercent(), percent);
    EXPECT_EQ(Plant::GetGrowingStateForValue(bed.GetGrowPercent()), stage);
  }
  GoTo(12.6);
  // Of the 17.4 seconds of water left, 17 count: 17 / 30. Past the drying time the value goes
  // below zero, with 15.5 seconds over counted as 15.
  EXPECT_NEAR(bed.GetWaterPercent(), 56.67, kTwoDecimals);
  GoTo(45.5);
  EXPECT_FLOAT_EQ(bed.GetWaterPercent(), -50);
}

TEST_F(GardenBedRules, OnlyTroubleThatARunningRefreshSeesArriveSlowsThePlant) {
  Sow(100, 30);
  bed.DropWeedCoin(100, 20);
  GardenBedDynamicInfo restored;
  restored.LoadFromParams(bed.GetSaveParams());

  RefreshAt(40);
  // The 60 seconds left are doubled once for the drought and once for the weed. The restored bed
  // meets both at its first refresh, so it shows them but keeps its 60.
  EXPECT_EQ(bed.SecsTillGrowUp(), 240);
  EXPECT_TRUE(restored.GetPlantStateObject().HasWeed);
  EXPECT_TRUE(restored.GetPlantStateObject().IsDryNow);
  EXPECT_EQ(restored.SecsTillGrowUp(), 60);
}

TEST_F(GardenBedRules, TheSprinklerStaysUntilItsTimeIsOverAndTheBedIsEmpty) {
  const int active = GameModel::Data().AutowateringActiveSeconds;
  Sow(100, 30);
  bed.AddBuff(BufType::AUTO_WATERING);
  bed.AddBuff(BufType::WATER_POTION);
  EXPECT_FALSE(bed.GetBufsStateObject().WaterPotion);
  GoTo(active / 2.0);
  EXPECT_FLOAT_EQ(bed.AutoWateringStayPercents(), 50);
  bed.DigOutPlant();
  bed.SetPlant("potato", false);

  // The sprinkler's time is long over, but with a plant in the bed it goes on working and the
  // check leaves it in place. Digging the plant out then removes it.
  EXPECT_FALSE(RefreshAt(active * 2).IsDryNow);
  bed.CheckRemoveAutoWatering();
  EXPECT_TRUE(bed.GetBufsStateObject().HasAutoWatering);
  bed.DigOutPlant();
  EXPECT_FALSE(bed.GetBufsStateObject().HasAutoWatering);
}

TEST_F(GardenBedRules, ExtremeTimesNeitherDivideByZeroNorOverflow) {
  Sow(0, 0);
  EXPECT_TRUE(bed.IsGrowUp());

  constexpr int kLongest = std::numeric_limits<int>::max();
  Sow(kLongest, 30);
  EXPECT_FALSE(RefreshAt(31).IsGrowUp());
  // Doubling what is left would pass the largest int, so the result stops there. A clock set back
  // before the planting is held to the same limit, and growth to 0.
  EXPECT_EQ(bed.SecsTillGrowUp(), kLongest);
  GoTo(-1000);
  EXPECT_EQ(bed.SecsTillGrowUp(), kLongest);
  EXPECT_EQ(bed.GetGrowPercent(), 0);
}

TEST_F(GardenBedRules, TheManagerForeseesRipeningAndTroubleFromTheSavedBeds) {
  EXPECT_EQ(FarmManager::GetPlantGrowUpTime(), std::nullopt);
  auto& saved = GameManager::Inventory().BedParams;
  // Saved before anything is planted, so an empty bed is among them and must be passed over.
  saved.push_back(bed.GetSaveParams());
  for (const int growTime : {29, 25, 60}) {
    Sow(growTime, 30);
    saved.push_back(bed.GetSaveParams());
  }
  EXPECT_EQ(FarmManager::GetPlantGrowUpTime(), Second(25));
  EXPECT_EQ(FarmManager::GetSomeProblemsWithPlantTime(), Second(30));
  EXPECT_FALSE(FarmManager::HasNotify());
  GoTo(25);
  EXPECT_TRUE(FarmManager::HasNotify());
}

}  // namespace
}  // namespace plumopal::test
