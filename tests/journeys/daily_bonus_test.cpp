#include <gmock/gmock.h>

#include "engine/ui/screen_survey.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "meta/bonus/daily_bonus_hwnd.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr double kDay = 24 * 3600;
/// The window opens 1.5 s after the living room, and pops for a little longer.
constexpr double kUntilOpen = 2.2;

class DailyBonusJourney : public JourneyTest {
 protected:
  static bool Shows(std::string_view target) { return drive::TryLocate(target).has_value(); }
  static bool IsOpen() { return DailyBonusHWND::Instance().IsVisible(); }
  static const std::vector<std::string>& Claims() { return GameManager::Profile().Bonuses; }
  static int Balance(ECurrency currency) { return GameManager::Profile().Balance(currency).Value(); }

  static std::string Offered() { return DailyBonusHWND::Instance().Owner().Find("rewardAmount").Get<Text>()->Value(); }

  void ReturnAfter(double secondsAway) {
    Launch(secondsAway);
    player->WaitForScene(SceneName::LIVINGROOM);
    player->Wait(kUntilOpen);
  }

  void OpenByHand() {
    player->Tap("dailyRewardsBtn");
    player->Wait(0.6);
  }
};

TEST_F(DailyBonusJourney, EightDaysClimbTheWholeLadderOneRungAClaimAndTheEighthStartsAgain) {
  LaunchAs({.coins = 0, .crystals = 0, .tickets = 0, .isBonusClaimed = false});
  const std::vector<MDailyBonus> rungs = GameModel::Data().DailyBonuses;
  player->Wait(kUntilOpen);
  for (std::size_t day = 0; day <= rungs.size(); ++day) {
    if (day > 0) ReturnAfter(day == 3 ? 3 * kDay : kDay);  // Two missed days change nothing.
    SCOPED_TRACE(day);
    const MDailyBonus& rung = rungs[day % rungs.size()];
    ASSERT_TRUE(IsOpen()) << "the window opens by itself on a day with no claim";
    EXPECT_FALSE(Shows("closeButton"));
    EXPECT_EQ(Offered(), std::to_string(2 * rung.reward));
    EXPECT_THAT(TextsOnScreen(), Contains(std::to_string(day % rungs.size() + 1)));

    const int before = Balance(rung.currency);
    player->Tap("claimButton");
    player->Tap("claimButton");
    player->Wait(1);
    EXPECT_EQ(Balance(rung.currency) - before, 2 * rung.reward) << "paid once, at twice the rung";
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Claims(), SizeIs(day + 1 == rungs.size() ? 0 : (day + 1) % rungs.size()));
  }
  EXPECT_EQ(rungs[1].reward, 25);
  EXPECT_EQ(rungs[1].currency, ECurrency::NORMAL);
}

TEST_F(DailyBonusJourney, ARungOf25CoinsShowsAndPays50) {
  LaunchAs({.coins = 0});
  GameManager::Profile().Bonuses = {"2/27/2027"};
  OpenByHand();
  // The built-in ladder's second rung is 25 coins.
  EXPECT_EQ(Offered(), "50");
  player->Tap("claimButton");
  player->Wait(1);
  EXPECT_EQ(Balance(ECurrency::NORMAL), 50);
}

TEST_F(DailyBonusJourney, TheButtonOpensTheWindowBeforeAndAfterTodaysClaim) {
  LaunchAs({.isBonusClaimed = false});
  OpenByHand();
  EXPECT_TRUE(Shows("closeButton"));
  EXPECT_TRUE(Shows("claimButton"));
  EXPECT_FALSE(Shows("tomorrow"));
  player->Wait(kUntilOpen);
  EXPECT_TRUE(Shows("closeButton")) << "the automatic opening leaves an open window alone";
  player->Tap("closeButton");
  player->Wait(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Claims(), IsEmpty());

  OpenByHand();
  player->Tap("claimButton");
  player->Wait(1);
  OpenByHand();
  EXPECT_TRUE(Shows("closeButton"));
  EXPECT_TRUE(Shows("tomorrow"));
  EXPECT_FALSE(Shows("claimButton"));
  const std::vector<Object*> days = DailyBonusHWND::Instance().Owner().FindAll("days");
  EXPECT_TRUE(days[0]->Find("tick").IsActive()) << "the first rung is taken";
  EXPECT_FALSE(days[1]->Find("tick").IsActive());
  EXPECT_GT(days[1]->LocalScale().x, days[2]->LocalScale().x) << "the next one stands out";
  player->Tap("closeButton");
  player->Wait(1);

  player->Open(SceneName::KITCHEN);
  player->Tap("homeBtn");
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Wait(kUntilOpen);
  EXPECT_FALSE(IsOpen()) << "today is claimed";
}

}  // namespace
}  // namespace plumopal::test
