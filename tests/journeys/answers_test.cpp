/*
 * Plays through the game by tapping named targets and listens to the clips that start, to tell a
 * refusal from a normal answer. HeardOnTapping gathers the clips around one tap, and the tests
 * compare them with the refusal sound and then check the scene, since a refused tap must also lead
 * nowhere.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/beds/garden_bed_ui_buttons.h"
#include "farm/farm_manager.h"
#include "farm/garden.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr char kRefused[] = "Sounds/Ui/denied";

class AnswersJourney : public JourneyTest {
 protected:
  void LaunchNewPlayer() {
    Launch();
    player->Wait(1);
    player->Tap("nextButton");
    player->WaitForScene(SceneName::LIVINGROOM);
  }

  /// The clips that start while `target` is tapped and for a moment after.
  std::vector<std::string> HeardOnTapping(const std::string& target) {
    std::vector<std::string> heard;
    // Subscribed before the tap, so that a clip started at once is caught. It writes to the local
    // list and ends with this call.
    const Subscription ear =
        Audio::ClipStarted().Subscribe([&](const AudioClip& clip) { heard.push_back(clip.Name()); });
    player->Tap(target);
    player->Wait(0.3);
    return heard;
  }
};

TEST_F(AnswersJourney, WhatIsShutOrGreyedSaysNoAndStaysPut) {
  struct Case {
    const char* why;
    std::vector<std::string> before;
    std::string target;
  };
  // The cases share one launch and run in this order. The last one opens the profile first, to
  // bring its button on screen.
  const Case cases[] = {
      {"a door before the first lesson is over", {}, "kitchenDoor"},
      {"the sofa before the first lesson is over", {}, "sofa"},
      {"the cups' button, greyed until then", {"profileBtn"}, "achievementsBtn"},
  };
  LaunchNewPlayer();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    for (const std::string& step : each.before) {
      player->Tap(step);
      player->Wait(0.5);
    }
    EXPECT_THAT(HeardOnTapping(each.target), Contains(kRefused));
    // Long enough for a change of scene to show itself if the tap had started one after all.
    player->Wait(2);
    EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::LIVINGROOM));
  }
}

TEST_F(AnswersJourney, ABedThatCanTakeNoTapSaysWhy) {
  LaunchAs({.level = 1});
  // Done before the map is opened, since this journey is about the beds and not about the lessons.
  FarmManager::SetTutorialCompleted();
  player->Tap("mapBtn");
  player->Wait(1);
  player->Tap("farmMapBtn");
  player->WaitForScene(SceneName::FARM);
  player->Wait(0.5);

  EXPECT_THAT(HeardOnTapping("bed3"), Contains(kRefused)) << "the last bed opens at a later level";
  EXPECT_THAT(HeardOnTapping("bed0"), Not(Contains(kRefused)));
  // The overlay of the bed just tapped. Its state is read straight after the tap's short wait,
  // while the button still bounces.
  Object& overlay = Garden::Instance().AllBeds().front()->buttons->Owner();
  EXPECT_TRUE(overlay.Find("addButton").Get<Animator>()->IsInState("Bounce")) << "an empty bed points at its button";
  EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::FARM));
}

TEST_F(AnswersJourney, WhatIsOpenAnswersWithItsOwnSound) {
  LaunchAs();
  player->Tap("profileBtn");
  player->Wait(0.5);
  const std::vector<std::string> heard = HeardOnTapping("musicBtn");
  EXPECT_THAT(heard, Contains("Sounds/Ui/toggle"));
  EXPECT_THAT(heard, Not(Contains(kRefused)));

  // The profile is closed first, so that the tap reaches the door behind it.
  player->Tap("close");
  player->Wait(0.5);
  EXPECT_THAT(HeardOnTapping("kitchenDoor"), Not(Contains(kRefused)));
  player->WaitForScene(SceneName::KITCHEN);
}

}  // namespace
}  // namespace plumopal::test
