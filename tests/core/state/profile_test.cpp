/*
 * Checks the level table, the progress within a level, the rise to the next level and the spending
 * and adding of currency. Progress is worked out from level and xp both for a new profile and for
 * one built from a record.
 */
#include "core/state/profile.h"

#include <climits>

#include "core/state/profile_record.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

class ProfileTest : public EngineTest {};

TEST_F(ProfileTest, LevelsEndWhereSinglePrecisionPutsThem) {
  // Indexed by level. 4199 and 11479 are one less than the regular steps of 560 would give,
  // because of single-precision rounding.
  const int ends[] = {1,    560,   840,   1120,  1400,  1680,  1960,  2240,  2520, 2800, 3080,
                      3640, 4199,  4760,  5320,  5880,  6440,  7000,  7560,  8120, 8680, 9240,
                      9800, 10360, 10920, 11479, 12040, 12600, 13160, 13720, 14280};
  for (int level = 0; level <= 30; ++level) EXPECT_EQ(Profile::GetLevelXp(level), ends[level]) << level;
  EXPECT_EQ(Profile::GetLevelXp(INT_MAX), INT_MAX);
}

TEST_F(ProfileTest, TheProgressIsTheShareOfTheLevelsOwnStretch) {
  // Progress is (xp - previous end) / (own end - previous end): level 1 with 280 xp gives 279 /
  // 559 = 0.4991.
  const struct {
    int level, xp;
    double progress;
  } cases[] = {{0, 1, 0}, {1, 280, 0.4991}, {2, 700, 0.5}, {11, 3360, 0.5}, {12, 4000, 0.6440}};
  for (const auto& [level, xp, progress] : cases) {
    MProfile record;
    record.level = level;
    record.xp = xp;
    EXPECT_NEAR(Profile(record).LevelXp.Value(), progress, 1e-4) << level;
  }
}

TEST_F(ProfileTest, RisesOneLevelAtATime) {
  Profile profile;
  EXPECT_NEAR(profile.LevelXp.Value(), -0.0018, 1e-4);
  profile.AddXp(560);
  EXPECT_EQ(profile.Level.Value(), 1);
  profile.AddXp(1440);
  profile.AddXp(0);
  EXPECT_EQ(profile.Level.Value(), 2);
  // Progress may exceed 1: (2000 - 560) / 280 = 5.1429.
  EXPECT_NEAR(profile.LevelXp.Value(), 5.1429, 1e-4);

  MProfile record;
  record.level = 3;
  record.xp = 1300;
  // Building from a record can raise the level too: 1300 is past 1120, so level 3 becomes 4, with
  // 180 / 280.
  EXPECT_NEAR(Profile(record).LevelXp.Value(), 0.6429, 1e-4);
  EXPECT_TRUE(dataFolder.Read("analytics-1.jsonl").ends_with("{\"event\":\"levelUp\",\"parameters\":{\"level\":4}}\n"));
}

TEST_F(ProfileTest, SpendsOnlyWhatItHasAndNeverOverflows) {
  Profile profile;
  EXPECT_FALSE(profile.Buy(ECurrency::PREMIUM, 11));
  EXPECT_TRUE(profile.Buy(ECurrency::PREMIUM, 10));
  EXPECT_EQ(profile.PremiumCurrency.Value(), 0);
  profile.AddCoinsIfNotEnough(ECurrency::NORMAL, 40);
  EXPECT_EQ(profile.Currency.Value(), 100);

  // Sums stop at INT_MAX, as signed overflow is undefined.
  profile.AddCurrency(INT_MAX, ECurrency::NORMAL);
  profile.AddXp(INT_MAX);
  profile.AddXp(1);
  EXPECT_EQ(profile.Currency.Value(), INT_MAX);
  EXPECT_EQ(profile.Xp.Value(), INT_MAX);
}

}  // namespace
}  // namespace plumopal::test
