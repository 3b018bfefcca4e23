/*
 * Spins the fortune wheel and checks that each prize reaches the wallet exactly once. The wheel
 * writes the prize down when a spin starts and pays it on landing, on closing or at the next
 * launch, so the journeys cut spins short at different moments. Wallet snapshots taken before a
 * spin are compared with the prize shown or owed. The price rises with the count of spins, and
 * after the fifth the wheel rests for a day.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/ui/screen_survey.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "core/time/packed_date.h"
#include "meta/tasks/daily_task_configuration.h"
#include "meta/wheel/fortune_wheel_handler.h"
#include "meta/wheel/fortune_wheel_reward_window_handler.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;

constexpr double kDay = 24 * 3600;

// Looked up anew on each call, because a relaunch or a change of scene replaces the objects.
Object& Scene() { return World::Current().Scene(); }
FortuneWheelHandler& Wheel() { return *Scene().GetInChildren<FortuneWheelHandler>(); }
FortuneWheelRewardWindowHandler& PrizeWindow() { return *Scene().GetInChildren<FortuneWheelRewardWindowHandler>(); }
bool BasketShows() { return drive::TryLocate("fortuneWheelBacket").has_value(); }
float Turn() { return ToEuler(Camera::Main()->Owner().Rotation()).y; }

struct Balances {
  int coins = 0;
  int crystals = 0;
  int tickets = 0;

  static Balances Now() {
    const Profile& profile = GameManager::Profile();
    return {profile.Balance(ECurrency::NORMAL).Value(), profile.Balance(ECurrency::PREMIUM).Value(),
            profile.Balance(ECurrency::TICKET).Value()};
  }
  // Gives the wallet expected after a spin. With 70 tickets, a prize of 5 tickets and a price of
  // 10, it expects 70 + 5 - 10 = 65.
  Balances Plus(const WheelPrize& prize, int ticketsSpent = 0) const {
    return {coins + prize.coins, crystals + prize.crystals, tickets + prize.tickets - ticketsSpent};
  }
  bool operator==(const Balances&) const = default;
};

// GoogleTest finds this by name through the type's own namespace and uses it to print both wallets
// when a comparison fails.
void PrintTo(const Balances& balances, std::ostream* out) {
  *out << balances.coins << " coins, " << balances.crystals << " crystals, " << balances.tickets << " tickets";
}

/// What the prize window shows.
WheelPrize Shown() {
  const FortuneWheelRewardWindowHandler& window = PrizeWindow();
  return {window.coinsValue.Value(), window.crystalsValue.Value(), window.ticketsValue.Value()};
}

/// The prize of the spin under way, as the wheel has written it down.
WheelPrize Owed() { return PrizeOf(ParseWheelReward(Prefs().GetString("FWOwedPrize")).value()); }

class FortuneWheelJourney : public JourneyTest {
 protected:
  void OpenWheel() {
    player->Tap("fortuneWheelBacket");
    player->Wait(1);
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Wheel().IsVisible());
  }

  /// Spins and waits for the landing; the prize window is open after it.
  void SpinToPrize() {
    player->Tap("spinButton");
    ASSERT_TRUE(Wheel().IsSpinning());
    player->WaitUntil([] { return PrizeWindow().IsVisible(); }, "the prize", 6);
    player->Wait(0.5);
  }
};

TEST_F(FortuneWheelJourney, FiveSpinsEachPayOnceThenTheWheelRestsForADay) {
  // Exactly the price of the three paid spins, 10 + 20 + 40, so no prize in tickets is needed to
  // finish the round.
  LaunchAs({.tickets = 70});
  OpenWheel();
  const std::pair<const char*, int> spins[] = {
      {"Spin for free", 0}, {"Watch and spin", 0}, {"10", 10}, {"20", 20}, {"40", 40}};
  for (const auto& [label, price] : spins) {
    EXPECT_THAT(TextsOnScreen(), Contains(label));
    const Balances before = Balances::Now();
    SpinToPrize();
    const WheelPrize prize = Shown();
    // The wallet is already complete while the prize window is open. The same comparison after the
    // window closes shows that the button pays nothing more.
    EXPECT_EQ(Balances::Now(), before.Plus(prize, price)) << label;
    for (const int amount : {prize.coins, prize.crystals, prize.tickets}) {
      // A prize needn't contain every currency, and an amount of zero isn't looked for on screen.
      if (amount != 0) {
        EXPECT_THAT(TextsOnScreen(), Contains(std::to_string(amount))) << label;
      }
    }
    player->Wait(1.5);
    player->Tap("rewardWindowHandler/button");
    player->Wait(0.5);
    EXPECT_EQ(Balances::Now(), before.Plus(prize, price)) << label << ": paid once";
    EXPECT_EQ(Wheel().IsVisible(), price < 40) << "closing the last prize closes the wheel";
  }
  EXPECT_FALSE(BasketShows());
  EXPECT_TRUE(drive::TryLocate("hungryBtn")) << "the display is back";
  Object& wheel = Wheel().Owner();
  // Read from the object itself, because the wheel is hidden by now and its texts aren't on
  // screen.
  EXPECT_EQ(wheel.Find("spinButtonText").Get<Text>()->Value(), "Spin for free") << "dimmed while the wheel rests";
  EXPECT_TRUE(wheel.Find("spinButtonTicketImage").IsActive());
  using DailyTaskConfiguration::GetAmountPrefsKey;
  EXPECT_EQ(Prefs().GetInt(GetAmountPrefsKey(EDailyTask::SPIN_FORTUNE_WHEEL)), 5);

  // The rest outlasts a relaunch, and ends while the game runs.
  Launch(kDay - 120);
  player->WaitForScene(SceneName::LIVINGROOM);
  // It is a new day for the daily bonus too, whose window opens first.
  player->Wait(2);
  player->Tap("claimButton");
  player->Wait(1);
  EXPECT_FALSE(BasketShows());
  // The relaunch left about 120 seconds of the day's rest, so 130 leaves some room.
  player->WaitUntil(BasketShows, "the basket", 130);
  OpenWheel();
  EXPECT_THAT(TextsOnScreen(), Contains("Spin for free"));
  const Balances before = Balances::Now();
  SpinToPrize();
  EXPECT_EQ(Balances::Now(), before.Plus(Shown()));
}

TEST_F(FortuneWheelJourney, ATurnCutShortByAQuitOrTheCloseButtonStillPaysOnce) {
  LaunchAs();
  OpenWheel();
  const Balances before = Balances::Now();
  player->Tap("spinButton");
  player->Wait(0.5);
  ASSERT_TRUE(Wheel().IsSpinning());
  // Read in mid-spin, while the prize is written down but the wallet is still unchanged.
  const WheelPrize owed = Owed();
  EXPECT_EQ(Balances::Now(), before);

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Balances::Now(), before.Plus(owed)) << "paid at the next launch";
  // A second relaunch shows that the debt was struck off when it was paid.
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Balances::Now(), before.Plus(owed)) << "and only then";

  OpenWheel();
  const Balances beforeClose = Balances::Now();
  player->Tap("spinButton");
  player->Wait(0.5);
  const WheelPrize second = Owed();
  player->Tap("closeButton");
  // Outlasts the rest of the turn, so a landing that still paid after the close would show up in
  // the wallet.
  player->Wait(6);
  EXPECT_FALSE(Wheel().IsVisible());
  EXPECT_FALSE(PrizeWindow().IsVisible());
  EXPECT_EQ(Balances::Now(), beforeClose.Plus(second));
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Balances::Now(), beforeClose.Plus(second));
}

TEST_F(FortuneWheelJourney, ASavedCountBelowZeroSpinsNothing) {
  LaunchAs({.tickets = 100});
  Prefs().SetString("FWNextFreeSpin", PackedDate::ToText(Application::Now().AddHours(1)));
  Prefs().SetInt("FWCurrentSpins", -1);
  // The values above are written between two launches, so that the wheel starts up with them. With
  // the free spin an hour away, the tap can't count as free, and a count of -1 must not start a
  // paid one.
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  OpenWheel();
  const Balances before = Balances::Now();
  player->Tap("spinButton");
  player->Wait(1);
  EXPECT_FALSE(Wheel().IsSpinning());
  EXPECT_EQ(Balances::Now(), before);
}

TEST_F(FortuneWheelJourney, TooFewTicketsSpendNothingAndTheOpenWheelKeepsTheRoomStill) {
  LaunchAs({.tickets = 10});
  OpenWheel();
  // Uses up the two spins without a price and the one for 10 tickets, so the next costs 20.
  for (int spin = 0; spin < 3; ++spin) {
    SpinToPrize();
    player->Tap("rewardWindowHandler/button");
    player->Wait(0.5);
  }
  Profile& profile = GameManager::Profile();
  // Brings the tickets to exactly 15 whatever the prizes added. The difference may be negative.
  profile.AddCurrency(15 - profile.Balance(ECurrency::TICKET).Value(), ECurrency::TICKET);
  player->Tap("spinButton");
  player->Wait(1);
  EXPECT_FALSE(Wheel().IsSpinning());
  EXPECT_EQ(Wheel().SpinnedTimes(), 3);
  EXPECT_EQ(profile.Balance(ECurrency::TICKET).Value(), 15);

  const float turn = Turn();
  // With the wheel open, neither a tap on a door nor a swipe across the room may reach what lies
  // behind it.
  player->Tap("kitchenDoor");
  player->Drag("1000,300", "100,300");
  player->Wait(1);
  EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::LIVINGROOM));
  EXPECT_TRUE(Wheel().IsVisible());
  EXPECT_EQ(Turn(), turn);
}

}  // namespace
}  // namespace plumopal::test
