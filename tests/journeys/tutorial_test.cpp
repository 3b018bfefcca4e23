#include <filesystem>
#include <functional>
#include <list>

#include "core/constants/scene_name.h"
#include "core/game_manager.h"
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
    if (!MainTutorial::IsStepDone(ENeedType::TIREDNESS)) {
      GoTo("tirednessBtn", SceneName::BEDROOM);
      player->Tap("sleepButtons");
      afterMove();
    }
    player->WaitUntil([] { return drive::TryLocate("skip").has_value(); }, "the level-up window", 5);
    afterMove();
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

  static void CopyFiles(const TempFolder& from, const TempFolder& to) {
    for (const std::string& name : to.Names()) std::filesystem::remove(to.Path() / name);
    for (const std::string& name : from.Names()) to.Write(name, from.Read(name));
  }
};

TEST_F(TutorialJourney, ANewPlayerIsLedToLevelTwo) {
  ConfirmNotice();
  player->WaitForScene(SceneName::LIVINGROOM);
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
    CopyFiles(TempFolder(), dataFolder);
    ConfirmNotice();
    PlayToTheEnd([&] {
      if (visitsBackground) player->Background();
      player->Foreground();
      while (drive::TryLocate("skip")) player->Tap("skip");
    });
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
      CopyFiles(dataFolder, leftBehind.emplace_back());
      player->Foreground();
    });
  }

  int moment = 0;
  for (const TempFolder& files : leftBehind) {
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
