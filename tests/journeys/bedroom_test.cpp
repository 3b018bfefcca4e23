/*
 * Drives the bedroom from the player's side: going to bed, sleeping through a restart, leaving,
 * dreaming and paying to be rested at once. A test hands TapLamp a saved player, and TapLamp
 * launches the game with it, walks to the bedroom and asks for sleep. The outcome is then read
 * from the game's own singletons through Rest and IsAsleep, or from the targets on the screen.
 * Options such as offline must be set before the launch that is to use them.
 */
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;

// A higher level means a better rested pet: the tests save 20 for a tired one and expect nearly
// 100 after a dream.
float Rest() { return NeedsManager::Tiredness().Level.Value(); }
bool IsAsleep() { return PlayerController::Instance().IsSleep(); }

class BedroomJourney : public JourneyTest {
 protected:
  // Starts the game anew, so one test can call it several times with different pets. The last five
  // seconds let the pet lie down, if it will, before the caller looks.
  void TapLamp(const ReturningPlayer& saved) {
    LaunchAs(saved);
    player->Tap("sofa");
    player->WaitForScene(SceneName::BEDROOM);
    player->Tap("sleepButtons#1");
    player->Wait(5);
  }
};

TEST_F(BedroomJourney, OnlyATiredPetGoesToBed) {
  LaunchAs();
  NeedsManager::Tiredness().Level.Set(100);
  player->Tap("sofa");
  EXPECT_TRUE(PlayerController::Instance().IsAnimated());

  // The two levels stand on either side of the limit: at 51 the pet stays up, at 49 it goes to
  // bed.
  TapLamp({.needs = {{TIREDNESS, 51}}});
  EXPECT_FALSE(IsAsleep());
  TapLamp({.needs = {{TIREDNESS, 49}}});
  EXPECT_TRUE(IsAsleep());
  player->Tap("sleepButtons");
  EXPECT_FALSE(IsAsleep());
  EXPECT_FALSE(drive::TryLocate("instantSleepButton"));
}

TEST_F(BedroomJourney, SleepGoesOnAcrossARestartAndLeavingWaitsForThePetToGetUp) {
  TapLamp({.needs = {{TIREDNESS, 20}}});
  Launch(1000);
  player->WaitForScene(SceneName::BEDROOM);
  EXPECT_TRUE(IsAsleep());
  // An absence of 1000 gives ten points, a hundredth of a point per second, so 20 becomes 30. The
  // tolerance covers the seconds played around it.
  EXPECT_NEAR(Rest(), 30, 0.2);

  player->Tap("kitchenDoor");
  // The pet must get up before the room changes, so after 1.5 seconds the bedroom is still there.
  player->Wait(1.5);
  EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::BEDROOM));
  player->WaitForScene(SceneName::KITCHEN, 3);
  EXPECT_FALSE(NeedsManager::CanSleep());
}

TEST_F(BedroomJourney, APetThatIsAllButRestedGetsUpWhenThePlayerComesBack) {
  TapLamp({.needs = {{TIREDNESS, 20}}});
  player->Background();
  player->Foreground(7940);
  // At the same rate 7940 adds 79.4 points to 20, and the seconds before the pause bring it close
  // to 99.5. The pet thus gets up a little short of 100.
  EXPECT_NEAR(Rest(), 99.5, 0.3);
  EXPECT_FALSE(IsAsleep());
}

TEST_F(BedroomJourney, TheRoomChosenLastWhileThePetGetsUpIsTheOneEntered) {
  // The second tap comes at four moments after the first, early to late, and must replace the
  // kitchen as the goal at each.
  for (const double pause : {0.5, 1.0, 1.5, 1.8}) {
    TapLamp({.needs = {{TIREDNESS, 20}}});
    player->Tap("kitchenDoor");
    player->Wait(pause);
    player->Tap("toiletBtn");
    player->Wait(4);
    EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::BATHROOM)) << pause;
  }
}

TEST_F(BedroomJourney, ADreamRestsThePetAndIsNotOfferedOffline) {
  TapLamp({.needs = {{TIREDNESS, 20}}});
  player->Tap("play");
  player->WaitForScene(SceneName::CARTOONS);
  EXPECT_GT(Rest(), 99.9);
  EXPECT_TRUE(drive::TryLocate("player")) << "an episode plays at once";
  // The dream is one of the bundled episodes, which soon shows its pictures; a tap then brings the controls.
  player->WaitUntil([] { return !drive::TryLocate("player/preloader"); }, "the dream's pictures", 30);
  player->Tap("player");

  // The room goes back to the bedroom, where the pet, fully rested by its dream, has woken.
  player->Tap("closePlayerBtn");
  player->Tap("closeBtn");
  player->WaitForScene(SceneName::BEDROOM);
  EXPECT_GT(Rest(), 99.9);
  EXPECT_FALSE(IsAsleep());

  // Takes effect with the launch inside TapLamp.
  options.offline = true;
  TapLamp({.needs = {{TIREDNESS, 20}}});
  EXPECT_FALSE(drive::TryLocate("play"));
  EXPECT_TRUE(drive::TryLocate("instantSleepButton"));
}

TEST_F(BedroomJourney, ThePotionIsPaidForOnlyWhenItIsDrunk) {
  struct Case {
    const char* why;
    int coins;
    bool growsHungry;
    int coinsLeft;
    int crystalsLeft;
    float rest;
  };
  // The price paid is 40 coins: 100 leaves 60, and rest rises by 50 from 20 to 70. With 39, one
  // coin short, three of the ten crystals pay instead. The last two rows must leave money and rest
  // untouched.
  const Case cases[] = {
      {"half the listed price", 100, false, 60, 10, 70},
      {"crystals in place of coins", 39, false, 39, 7, 70},
      {"a more urgent need", 100, true, 100, 10, 20},
      {"a more urgent need, for crystals", 39, true, 39, 10, 20},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    TapLamp({.needs = {{TIREDNESS, 20}}, .coins = each.coins});
    // Lowered only once the pet is in bed, so that the hunger stands in the way of the purchase
    // and not of going to sleep.
    if (each.growsHungry) NeedsManager::Hungry().Decrease(95);
    player->Tap("instantSleepButton");
    player->Wait(0.5);
    player->Tap("priceButton");
    player->Wait(0.5);
    // Too few coins bring up a second window with a crystal price. The path names that window
    // because both price buttons share a name.
    if (each.coins < 40) player->Tap("BuyRejectWindow/priceButton");
    EXPECT_FALSE(drive::TryLocate("BuyRejectWindow/close"));
    EXPECT_EQ(GameManager::Profile().Currency.Value(), each.coinsLeft);
    EXPECT_EQ(GameManager::Profile().PremiumCurrency.Value(), each.crystalsLeft);
    EXPECT_NEAR(Rest(), each.rest, 0.2);
  }
}

}  // namespace
}  // namespace plumopal::test
