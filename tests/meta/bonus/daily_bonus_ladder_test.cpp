/*
 * Covers the ladder of daily bonuses, whose whole state is the list of claimed dates: its length
 * picks the next rung, and the last rung empties it.
 */
#include "meta/bonus/daily_bonus_ladder.h"

#include <gmock/gmock.h>

namespace plumopal {
namespace {

using namespace DailyBonusLadder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> ClaimsOf(std::size_t count) {
  std::vector<std::string> claims;
  for (std::size_t day = 1; day <= count; ++day) claims.push_back("3/" + std::to_string(day) + "/2027");
  return claims;
}

TEST(DailyBonusLadder, TheNextRungCountsClaimsAndAnOutgrownListStartsAgain) {
  struct Case {
    std::size_t rungs;
    std::size_t claims;
    std::optional<std::size_t> next;
  };
  // Six claims on seven rungs lead to rung 6, the last, counted from 0. A seventh claim, or any
  // longer list, leads back to 0. A ladder without rungs has no next one, whatever was claimed.
  const Case cases[] = {
      {7, 0, 0}, {7, 6, 6}, {7, 7, 0}, {3, 9, 0}, {1, 0, 0}, {0, 0, std::nullopt}, {0, 4, std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(NextRung(each.rungs, ClaimsOf(each.claims)), each.next) << each.rungs << " rungs, " << each.claims;
  }
}

TEST(DailyBonusLadder, AClaimIsRecordedUntilTheLastRungEndsTheRound) {
  std::vector<std::string> claims = ClaimsOf(5);
  RecordClaim(7, claims, "3/9/2027");
  EXPECT_EQ(claims.size(), 6);
  EXPECT_EQ(claims.back(), "3/9/2027");
  RecordClaim(7, claims, "3/10/2027");
  EXPECT_THAT(claims, IsEmpty()) << "the last rung is not recorded";
  RecordClaim(7, claims, "3/10/2027");
  EXPECT_THAT(claims, ElementsAre("3/10/2027")) << "the new round may be claimed the same day";
  EXPECT_TRUE(IsClaimed(claims, "3/10/2027"));
  EXPECT_FALSE(IsClaimed(claims, "3/1/2027"));
}

TEST(DailyBonusLadder, AnOutgrownListOrALadderOfOneStartsEachClaimAfresh) {
  std::vector<std::string> claims = ClaimsOf(9);
  // Nine claims do not fit three rungs, so they are dropped and this claim is the first of a new
  // round.
  RecordClaim(3, claims, "4/1/2027");
  EXPECT_THAT(claims, ElementsAre("4/1/2027"));
  // With a single rung each claim is also the last, so nothing stays recorded.
  RecordClaim(1, claims, "4/2/2027");
  EXPECT_THAT(claims, IsEmpty());
  RecordClaim(0, claims, "4/3/2027");
  EXPECT_THAT(claims, IsEmpty()) << "nothing to claim";
}

}  // namespace
}  // namespace plumopal
