/*
 * Plays the tutorial as a new player would, then checks what it leaves behind, whether it can be
 * resumed after an interruption at any move, and how a bonus link behaves around it. PlayToTheEnd
 * drives it all: it does whatever the current step asks and calls back after each move, which lets
 * a test look, interrupt or copy the save there. Emptying or replacing the data folder between
 * launches gives a new player or an earlier moment. The expected balances are shared constants,
 * and the bonus is added on top of them.
 */
#include <filesystem>
#include <functional>
#include <list>

#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/pet_records.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "meta/level_up/level_up_handler.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

/// A new player's 100 coins and the reward for level 2.
constexpr int kCoinsAfterwards = 130;
constexpr int kCrystalsAfterwards = 10;
// The key has to match exactly, letter case included, as OtherLinksPayNothing shows.
constexpr char kBonusLink[] = "plumopal://gift?7f05be68";

// Counts entries rather than asking whether there is one, so a bonus paid twice would show as 2.
int SuitsOwned() {
  return static_cast<int>(std::ranges::count(GameManager::Inventory().PurchasedItems, "supermanSuit",
                                             [](const MWardrobeItem* item) { return item->Id; }));
}

bool IsBonusShown() { return drive::TryLocate("acceptButton").has_value(); }

EMainTutorial Step() { return GameManager::MainTutorial().CurrentState().Value(); }

class TutorialJourney : public JourneyTest {
 protected:
  void GoTo(const char* button, const char* room) {
    player->Tap(button);
    player->WaitForScene(room);
  }

  /// Does what the hands on the screen ask for, from whatever step the player is at, and calls back after each move.
  void PlayToTheEnd(const std::function<void()>& afterMove = [] {}) {
    player->WaitForScene(SceneName::LIVINGROOM);
    // Each step is played only if the player is still at it, so the same method serves a new game
    // and one resumed halfway.
    if (Step() == EMainTutorial::JOY) {
      player->Tap("Body");
      afterMove();
    }
    if (Step() == EMainTutorial::HUNGER) {
      GoTo("hungryBtn", SceneName::KITCHEN);
      afterMove();
      player->Drag("FoodItem", "Mouth");
      afterMove();
    }
    if (Step() == EMainTutorial::TOILET) {
      GoTo("toiletBtn", SceneName::BATHROOM);
      player->Tap("toiletDoor");
      afterMove();
    }
    // Asks whether the step was done instead of comparing the current one, so a save made after
    // the pet was put to bed doesn't send it there again.
    if (!MainTutorial::IsStepDone(ENeedType::TIREDNESS)) {
      GoTo("tirednessBtn", SceneName::BEDROOM);
      player->Tap("sleepButtons");
      afterMove();
    }
    player->WaitUntil([] { return drive::TryLocate("skip").has_value(); }, "the level-up window", 5);
    afterMove();
    // One tap may not be enough to reach the end, so it is repeated each second until the tutorial
    // reports itself done.
    while (Step() != EMainTutorial::DONE) {
      player->Tap("skip");
      player->Wait(1);
    }
    player->WaitForScene(SceneName::LIVINGROOM);
  }

  void ConfirmNotice() {
    Launch();
    player->Wait(2);
    player->Tap("nextButton");
  }

  /// Plays the tutorial, during which the bonus window must stay away, and accepts the bonus once it shows.
  void PlayToTheBonus() {
    PlayToTheEnd([] { EXPECT_FALSE(IsBonusShown()); });
    player->WaitUntil(IsBonusShown, "the bonus window", 5);
    EXPECT_EQ(GameManager::Profile().Currency.Value(), kCoinsAfterwards) << "nothing is paid before the tap";
    AcceptBonus();
  }

  /// Once the window has popped up.
  void AcceptBonus() {
    player->Wait(1);
    player->Tap("acceptButton");
    player->Wait(3);
    EXPECT_FALSE(IsBonusShown());
  }

  void ExpectPaidOnce() {
    // 130 coins from the tutorial and 1000 from the bonus make 1130, and 10 crystals and 100 make
    // 110. A second payment would break all three checks.
    EXPECT_EQ(GameManager::Profile().Currency.Value(), kCoinsAfterwards + 1000);
    EXPECT_EQ(GameManager::Profile().PremiumCurrency.Value(), kCrystalsAfterwards + 100);
    EXPECT_EQ(SuitsOwned(), 1);
  }

  static void CopyFiles(const TempFolder& from, const TempFolder& to) {
    // The target is emptied first, so that no file missing from the source survives there. Copying
    // from a new TempFolder therefore just clears the target.
    for (const std::string& name : to.Names()) std::filesystem::remove(to.Path() / name);
    for (const std::string& name : from.Names()) to.Write(name, from.Read(name));
  }
};

TEST_F(TutorialJourney, ANewPlayerIsLedToLevelTwo) {
  ConfirmNotice();
  player->WaitForScene(SceneName::LIVINGROOM);
  // The door must not open yet: the tutorial keeps the player in the living room until the pet has
  // been cheered up.
  player->Tap("kitchenDoor");
  player->Wait(1);
  EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::LIVINGROOM));
  EXPECT_TRUE(drive::TryLocate("hand"));
  for (const char* later : {"hungryBtn", "mapBtn", "wallet"}) EXPECT_FALSE(drive::TryLocate(later)) << later;

  PlayToTheEnd();
  EXPECT_EQ(GameManager::Profile().Level.Value(), 2);
  EXPECT_EQ(GameManager::Profile().Xp.Value(), 568);
  EXPECT_EQ(GameManager::Profile().Currency.Value(), kCoinsAfterwards);
  EXPECT_EQ(LevelUpHandler::FreeFood(), "banana");
  EXPECT_NEAR(NeedsManager::Hungry().Level.Value(), 50, 0.1);
  for (const char* now : {"tirednessBtn", "mapBtn", "wallet"}) EXPECT_TRUE(drive::TryLocate(now)) << now;
  EXPECT_FALSE(drive::TryLocate("hand"));
  player->Wait(2);
  EXPECT_TRUE(drive::TryLocate("claimButton")) << "the first daily bonus follows";
}

TEST_F(TutorialJourney, AQuickPlayerFindsThePetAwakeAndRestedAfterwards) {
  for (const bool visitsBackground : {false, true}) {
    SCOPED_TRACE(visitsBackground);
    Quit();
    // Clearing the data makes each round start as a new player, and Quit comes first so that no
    // running game is using the files.
    CopyFiles(TempFolder(), dataFolder);
    ConfirmNotice();
    PlayToTheEnd([&] {
      if (visitsBackground) player->Background();
      player->Foreground();
      while (drive::TryLocate("skip")) player->Tap("skip");
    });
    // Looks eight times, 0.25 seconds apart, so a sleep or an animation that sets in within two
    // seconds is caught as well.
    for (int moment = 0; moment < 8; ++moment) {
      EXPECT_FALSE(PlayerController::Instance().IsSleep() || PlayerController::Instance().IsAnimated());
      player->Wait(0.25);
    }
    EXPECT_GT(NeedsManager::Tiredness().Level.Value(), 99);
    EXPECT_EQ(GameManager::Profile().Xp.Value(), 568);
  }
}

TEST_F(TutorialJourney, ItCanBeFinishedAfterAKillOrAQuitAtAnyMove) {
  // A kill leaves the files as they are; going to the background saves what a quit would.
  std::list<TempFolder> leftBehind;
  for (const bool saves : {false, true}) {
    Quit();
    CopyFiles(TempFolder(), dataFolder);
    ConfirmNotice();
    PlayToTheEnd([&] {
      if (saves) player->Background();
      // Every move adds a folder of its own with the files as they stood then. In the second round
      // the game has gone to the background first, so those copies hold what that saved.
      CopyFiles(dataFolder, leftBehind.emplace_back());
      player->Foreground();
    });
  }

  int moment = 0;
  for (const TempFolder& files : leftBehind) {
    // The number tells which copy failed. Those of the round without saving come first, then those
    // of the round with it.
    SCOPED_TRACE(moment++);
    Quit();
    CopyFiles(files, dataFolder);
    Launch();
    PlayToTheEnd();
    EXPECT_EQ(GameManager::Profile().Level.Value(), 2);
    EXPECT_EQ(GameManager::Profile().Currency.Value(), kCoinsAfterwards);
  }
}

}  // namespace
}  // namespace plumopal::test

namespace plumopal::test {
namespace {

TEST_F(TutorialJourney, ABonusLinkOpenedDuringTheTutorialPaysOnceAfterIt) {
  // No link is given at the launch; it arrives while the tutorial is already running.
  ConfirmNotice();
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Link(kBonusLink);
  player->Wait(1);
  EXPECT_FALSE(IsBonusShown());
  PlayToTheBonus();
  ExpectPaidOnce();

  // Neither the link again nor a start with it pays a second time.
  player->Link(kBonusLink);
  player->Wait(3);
  EXPECT_FALSE(IsBonusShown());
  options.launchLink = kBonusLink;
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Wait(3);
  EXPECT_FALSE(IsBonusShown());
  ExpectPaidOnce();
}

TEST_F(TutorialJourney, ABonusLaunchLinkWaitsForTheTutorialAndSurvivesAQuitBeforeTheTap) {
  options.launchLink = kBonusLink;
  ConfirmNotice();
  PlayToTheEnd([] { EXPECT_FALSE(IsBonusShown()); });
  // The window is left unanswered, so the bonus is still owed when the game is started again.
  player->WaitUntil(IsBonusShown, "the bonus window", 5);

  // Quitting with the window open leaves the bonus for the next start, this time without a link.
  options.launchLink.clear();
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  player->WaitUntil(IsBonusShown, "the bonus window again", 5);
  AcceptBonus();
  ExpectPaidOnce();
  // One more start shows that accepting was saved too, and not just the bonus waiting.
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Wait(3);
  EXPECT_FALSE(IsBonusShown());
  ExpectPaidOnce();
}

TEST_F(TutorialJourney, OtherLinksPayNothing) {
  // The launch link has the right key in capitals. The links below lack the key, name it as a
  // parameter or belong to another scheme and host.
  options.launchLink = "plumopal://gift?7F05BE68";
  ConfirmNotice();
  for (const char* link : {"plumopal://gift", "plumopal://gift?key=7f05be68", "https://example.org/?7f05be68"}) {
    player->Link(link);
  }
  PlayToTheEnd();
  player->Wait(3);
  EXPECT_FALSE(IsBonusShown());
  EXPECT_EQ(GameManager::Profile().Currency.Value(), kCoinsAfterwards);
  EXPECT_EQ(SuitsOwned(), 0);
}

}  // namespace
}  // namespace plumopal::test
