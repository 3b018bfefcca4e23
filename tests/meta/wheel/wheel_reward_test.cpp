/*
 * Covers the three calculations behind the wheel: drawing a reward by chance, writing an owed
 * prize as text and reading it back, and counting the pegs that pass the marker as the wheel
 * turns.
 */
#include "meta/wheel/wheel_reward.h"

#include <vector>

#include <gtest/gtest.h>

#include "meta/wheel/fortune_wheel_marker.h"

namespace plumopal::test {
namespace {

using enum WheelRewardType;

// Chances are added up from the largest down until they reach r. With 0.5, 0.3 and 0.2, an r of
// 0.65 passes 0.5 and stops at 0.8, on the sector of 0.3; an r of exactly 0.5 still belongs to the
// first.
TEST(WheelRewardTest, TheDrawWalksTheSectorsFromTheLikeliestAndNeverComesUpEmpty) {
  struct Case {
    std::vector<float> chances;
    float r;
    float picked;
  };
  const Case cases[] = {
      {{0.2f, 0.5f, 0.3f}, 0.65f, 0.3f},
      {{0.2f, 0.5f, 0.3f}, 0.5f, 0.5f},
      {{0.2f, 0.5f, 0.3f}, 0, 0.5f},
      {{0.2f, 0.5f, 0.3f}, 1, 0.2f},
      // The chances fall short of r: the spin still lands, on the least likely sector.
      {{0.3f, 0.5f}, 0.9f, 0.3f},
  };
  for (const Case& test : cases) {
    std::vector<WheelReward> rewards;
    rewards.reserve(std::size(test.chances));
    for (const float chance : test.chances)
      rewards.push_back({.value = static_cast<int>(chance * 100), .chance = chance});
    EXPECT_EQ(PickWheelReward(rewards, test.r).chance, test.picked) << "r " << test.r;
  }
}

TEST(WheelRewardTest, AnOwedPrizeSurvivesItsTextAndNothingElseReadsAsOne) {
  const WheelReward tickets{.rewardType = TICKET, .value = 15};
  const std::optional<WheelReward> read = ParseWheelReward(ToText(tickets));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rewardType, TICKET);
  EXPECT_EQ(read->value, 15);
  // Even two proper numbers are refused when the first is -1 or 4, and so is anything that trails
  // the second, as in "0 10x".
  for (const char* text : {"", "3", "3 ", "4 10", "-1 10", "0 10x", "x 10"}) {
    EXPECT_FALSE(ParseWheelReward(text)) << '"' << text << '"';
  }
}

// The edges lie at 22.5 degrees and every 45 from there. The start of a turn is left out and its
// end counted, so an edge is not counted twice when one turn follows another. From 745 back to 700
// the wheel passes 742.5, so direction does not matter.
TEST(WheelRewardTest, TheMarkerCountsEachEdgeThatPassesIt) {
  struct Case {
    float from;
    float to;
    int pegs;
  };
  const Case cases[] = {
      {0, 22, 0}, {0, 23, 1}, {22.5f, 30, 0}, {20, 67.5f, 2}, {0, 720, 16}, {745, 700, 1}, {350, 385, 1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FortuneWheelMarker::PegsBetween(test.from, test.to), test.pegs) << test.from << " to " << test.to;
  }
}

}  // namespace
}  // namespace plumopal::test
