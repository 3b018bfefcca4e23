/*
 * Drives the saved state of the fortune wheel through days of spins, with the clock passed in as
 * plain dates. Each test counts spins, saves, and then looks at the preferences or loads a second
 * state from them, so that what survives a restart is checked too.
 */
#include "meta/wheel/fortune_wheel_state.h"

#include <gtest/gtest.h>

#include "engine/system/prefs.h"
#include "core/time/packed_date.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

// The parts must form a real date, because the result is dereferenced unchecked.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
  return *DateTime::FromParts(2027, 3, day, hour, minute, second);
}

DateTime SavedNextFreeSpin() { return PackedDate::Parse(Prefs().GetString("FWNextFreeSpin")).value(); }

class FortuneWheelStateTest : public EngineTest {};

TEST_F(FortuneWheelStateTest, TheDayOfSpinsRunsFromTheFirstSpinFor24Hours) {
  FortuneWheelState state = FortuneWheelState::Load(At(1, 9));
  EXPECT_EQ(state.spinnedTimes, 0);
  for (const int hour : {10, 11, 12}) {
    state.CountSpin(At(1, hour));
    state.Save();
    // The first spin at 10:00 fixes this time for the whole day; the later ones at 11:00 and 12:00
    // must not push it back.
    EXPECT_EQ(SavedNextFreeSpin(), At(2, 10)) << "after the spin at " << hour;
  }
  // This time does follow the latest spin: 12:00 plus 24 hours.
  EXPECT_EQ(PackedDate::Parse(Prefs().GetString("FWNextMaxSpin")), At(2, 12));
  EXPECT_EQ(Prefs().GetInt("FWCurrentSpins"), 3);

  // The limit itself belongs to the new day: one second earlier the three spins still count, at
  // 10:00 sharp they are gone.
  EXPECT_EQ(FortuneWheelState::Load(At(2, 9, 59, 59)).spinnedTimes, 3);
  EXPECT_EQ(FortuneWheelState::Load(At(2, 10)).spinnedTimes, 0);
  EXPECT_FALSE(state.CheckTime(At(2, 9, 59, 59)));
  EXPECT_TRUE(state.CheckTime(At(2, 10)));
  EXPECT_EQ(state.spinnedTimes, 0);

  state.CountSpin(At(2, 15));
  EXPECT_EQ(state.timeFirst, At(3, 15)) << "the next day begins with its own first spin";
}

TEST_F(FortuneWheelStateTest, TheFifthSpinRestsTheWheelAndTheOwedPrizeIsKeptUntilPaid) {
  FortuneWheelState state = FortuneWheelState::Load(At(1, 10));
  for (int spin = 1; spin <= FortuneWheelState::kMaxSpins; ++spin) {
    EXPECT_FALSE(state.IsCooldown());
    state.CountSpin(At(1, 10 + spin));
  }
  state.owed = WheelReward{.rewardType = WheelRewardType::CRYSTAL, .value = 3};
  state.Save();

  // Still within 24 hours of the first spin at 11:00, so the count is not reset on loading.
  FortuneWheelState loaded = FortuneWheelState::Load(At(1, 20));
  EXPECT_TRUE(loaded.IsCooldown());
  ASSERT_TRUE(loaded.owed);
  EXPECT_EQ(loaded.owed->value, 3);
  loaded.owed.reset();
  loaded.Save();
  EXPECT_FALSE(FortuneWheelState::Load(At(1, 20)).owed);
}

}  // namespace
}  // namespace plumopal::test
