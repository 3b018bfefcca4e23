/*
 * Plays the daily bonus window through launches, waits and taps, then compares what it shows with
 * what the profile records. The number of saved claims picks the next rung of the ladder, so the
 * journeys steer the window either by returning later or by writing that list directly. The window
 * offers and pays twice the reward of the rung. Ladders other than the built-in one come from a
 * loopback server, which has to be set up before the launch that reads it.
 */
#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "meta/bonus/daily_bonus_hwnd.h"
#include "meta/hud/main_ui.h"
#include "drive/targets.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr double kDay = 24 * 3600;
/// The window opens 1.5 s after the living room, and pops for a little longer.
constexpr double kUntilOpen = 2.2;

class DailyBonusJourney : public JourneyTest {
 protected:
  static bool Shows(std::string_view target) { return drive::TryLocate(target).has_value(); }
  static bool IsOpen() { return DailyBonusHWND::Instance().IsVisible(); }
  // Holds one string for each claim of the running round. The rung offered next is this count
  // modulo the length of the ladder.
  static const std::vector<std::string>& Claims() { return GameManager::Profile().Bonuses; }
  static int Balance(ECurrency currency) { return GameManager::Profile().Balance(currency).Value(); }

  static std::string Offered() { return DailyBonusHWND::Instance().Owner().Find("rewardAmount").Get<Text>()->Value(); }

  // Relaunches with the clock moved on, then waits long enough for the window to open by itself
  // and finish its pop.
  void ReturnAfter(double secondsAway) {
    Launch(secondsAway);
    player->WaitForScene(SceneName::LIVINGROOM);
    player->Wait(kUntilOpen);
  }

  static std::vector<std::string> DaysShown() {
    std::vector<std::string> days;
    for (Object* day : DailyBonusHWND::Instance().Owner().FindAll("days")) {
      // The search yields hidden days too, so without this check a ladder shorter than the row
      // would report days that the player can't see.
      if (day->IsActive()) days.push_back(day->Find("dayNumber").Get<Text>()->Value());
    }
    return days;
  }

  /// The day of the rung that glows.
  static std::string ActiveDay() {
    for (Object* day : DailyBonusHWND::Instance().Owner().FindAll("days")) {
      if (day->IsActive() && day->Find("glow").IsActive()) return day->Find("dayNumber").Get<Text>()->Value();
    }
    // No day number reads like this, so a row without a glowing rung fails the comparison.
    return "none";
  }

  /// The built-in configuration with a ladder whose rung k pays k + 1 coins.
  std::string ModelWithRungs(int rungs) const {
    std::ifstream file(options.assetFolder / "Model.json");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json model = nlohmann::json::parse(text.str());
    // Only the ladder is replaced; the rest of the model stays as built in. With zero rungs the
    // loop adds nothing and the array stays empty.
    model["bonuses"] = nlohmann::json::array();
    for (int day = 1; day <= rungs; ++day)
      model["bonuses"].push_back({{"day", day}, {"count", day}, {"currency", "NORMAL"}});
    return model.dump();
  }

  void OpenByHand() {
    player->Tap("dailyRewardsBtn");
    player->Wait(0.6);
  }
};

// Runs one pass more than the ladder has rungs, so that the last pass shows the return to the
// first. With seven rungs, pass 7 expects rung 7 % 7 = 0, whose label is 1.
TEST_F(DailyBonusJourney, EightDaysClimbTheWholeLadderOneRungAClaimAndTheEighthStartsAgain) {
  LaunchAs({.coins = 0, .crystals = 0, .tickets = 0, .isBonusClaimed = false});
  // Taken by value, because the loop relaunches the game while it still reads the rungs.
  const std::vector<MDailyBonus> rungs = GameModel::Data().DailyBonuses;
  player->Wait(kUntilOpen);
  for (std::size_t day = 0; day <= rungs.size(); ++day) {
    if (day > 0) ReturnAfter(day == 3 ? 3 * kDay : kDay);  // Two missed days change nothing.
    SCOPED_TRACE(day);
    const MDailyBonus& rung = rungs[day % rungs.size()];
    ASSERT_TRUE(IsOpen()) << "the window opens by itself on a day with no claim";
    EXPECT_FALSE(Shows("closeButton"));
    EXPECT_EQ(Offered(), std::to_string(2 * rung.reward));
    EXPECT_EQ(ActiveDay(), std::to_string(day % rungs.size() + 1));

    const int before = Balance(rung.currency);
    player->Tap("claimButton");
    // The second tap follows with no wait between, and the balance below must still rise by one
    // payment.
    player->Tap("claimButton");
    player->Wait(1);
    EXPECT_EQ(Balance(rung.currency) - before, 2 * rung.reward) << "paid once, at twice the rung";
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Claims(), SizeIs((day + 1) % rungs.size())) << "the last rung empties the list";
  }
}

TEST_F(DailyBonusJourney, ARungOf25CoinsShowsAndPays50) {
  LaunchAs({.coins = 0});
  // One saved claim makes the second rung the next one, whatever the launch left in the list.
  GameManager::Profile().Bonuses = {"2/27/2027"};
  OpenByHand();
  // The built-in ladder's second rung is 25 coins.
  EXPECT_EQ(Offered(), "50");
  player->Tap("claimButton");
  player->Wait(1);
  EXPECT_EQ(Balance(ECurrency::NORMAL), 50);
}

// Tells two values apart: the profile's balance, which is paid within a frame of the tap, and the
// counter on the display, which follows the flying coins.
TEST_F(DailyBonusJourney, TheWalletCountsUpAsTheCoinsLandWhileTheBalanceIsPaidAtOnce) {
  LaunchAs({.coins = 100});
  GameManager::Profile().Bonuses = {"2/27/2027"};
  OpenByHand();
  const auto shown = [] {
    return std::stoi(GameManager::MainUi().Owner().Find("currencyTextObj").Get<Text>()->Value());
  };
  player->Tap("claimButton");
  player->RunFrame();
  EXPECT_EQ(Balance(ECurrency::NORMAL), 150);
  EXPECT_EQ(shown(), 100) << "the coins are still in the air";

  // Keeps one entry for each change of the counter, starting at 100, so more than three entries
  // mean at least three separate steps on the way to 150.
  std::vector<int> seen{shown()};
  for (int frame = 0; frame < 120; ++frame) {
    player->RunFrame();
    if (shown() != seen.back()) seen.push_back(shown());
  }
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  EXPECT_GT(seen.size(), 3U) << "one step for each coin that lands";
  EXPECT_EQ(seen.back(), 150);

  GameManager::Profile().AddCurrency(7, ECurrency::NORMAL);
  player->RunFrame();
  EXPECT_EQ(shown(), 157) << "with nothing in the air the counter follows the balance";
}

TEST_F(DailyBonusJourney, TheButtonOpensTheWindowBeforeAndAfterTodaysClaim) {
  LaunchAs({.isBonusClaimed = false});
  OpenByHand();
  EXPECT_TRUE(Shows("closeButton"));
  EXPECT_TRUE(Shows("claimButton"));
  EXPECT_FALSE(Shows("tomorrow"));
  // Passes the moment of the automatic opening. A window opened that way has no close button, so
  // finding one shows that the window opened by hand is still there.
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

  // Entering the living room again would bring the automatic opening if today were still
  // unclaimed.
  player->Open(SceneName::KITCHEN);
  player->Tap("homeBtn");
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Wait(kUntilOpen);
  EXPECT_FALSE(IsOpen()) << "today is claimed";
}

TEST_F(DailyBonusJourney, LeavingTheLivingRoomAtOnceStillOpensTheWindowInTheNextRoom) {
  LaunchAs({.isBonusClaimed = false});
  player->Tap("kitchenDoor");
  player->WaitForScene(SceneName::KITCHEN);
  player->Wait(kUntilOpen);
  ASSERT_TRUE(IsOpen());
  EXPECT_TRUE(Shows("claimButton"));
  EXPECT_FALSE(Shows("closeButton"));
}

TEST_F(DailyBonusJourney, ALadderOfAnyLengthFillsTheRowFromItsFirstRungAndNoLadderOpensNothing) {
  // The field next is a zero-based rung, claims modulo rungs. Nine claims on three rungs give 0,
  // and eight on ten give 8, which offers 2 * 9 = 18 coins.
  struct Case {
    int rungs;
    std::size_t claims;
    std::vector<std::string> days;
    int next;
  };
  const Case cases[] = {
      {0, 2, {}, 0},
      {3, 9, {"1", "2", "3"}, 0},  // Saved under a longer ladder: a new round.
      // The row holds the first rungs, whichever is next.
      {10, 8, {"1", "2", "3", "4", "5", "6", "7"}, 8},
  };
  LoopbackServer server;
  options.backend = server.Url();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.rungs);
    server.Answer("/settings", {.body = ModelWithRungs(each.rungs)});
    LaunchAs({.coins = 0, .isBonusClaimed = false});
    // Written after the launch but before the window opens, so that the window picks its rung from
    // this count.
    GameManager::Profile().Bonuses = std::vector<std::string>(each.claims, "2/1/2027");
    player->Wait(kUntilOpen);
    // With no rung there is nothing to offer, so the button must open nothing either, and the
    // checks further down don't apply.
    if (each.rungs == 0) {
      EXPECT_FALSE(IsOpen());
      OpenByHand();
      EXPECT_FALSE(IsOpen());
      continue;
    }
    ASSERT_TRUE(IsOpen());
    EXPECT_THAT(DaysShown(), ElementsAreArray(each.days));
    EXPECT_EQ(Offered(), std::to_string(2 * (each.next + 1)));
    player->Tap("claimButton");
    player->Wait(1);
    EXPECT_EQ(Balance(ECurrency::NORMAL), 2 * (each.next + 1));
    // Nine claims on three rungs end as 1, so the old list is dropped and not extended. Eight on
    // ten end as 9.
    EXPECT_THAT(Claims(), SizeIs(each.next + 1));
  }
}

TEST_F(DailyBonusJourney, ARungTooLargeToDoubleFromTheBackEndPaysAsMuchAsAWalletHolds) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  nlohmann::json model = nlohmann::json::parse(ModelWithRungs(1));
  // Twice this reward doesn't fit an int, so both the offered text and the payment have to stop at
  // the largest one.
  model["bonuses"][0]["count"] = kLargest - 1;
  LoopbackServer server;
  server.Answer("/settings", {.body = model.dump()});
  options.backend = server.Url();
  LaunchAs({.coins = 0, .isBonusClaimed = false});
  player->Wait(kUntilOpen);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Offered(), std::to_string(kLargest));
  player->Tap("claimButton");
  player->Wait(1);
  EXPECT_EQ(Balance(ECurrency::NORMAL), kLargest);
}

}  // namespace
}  // namespace plumopal::test
