/*
 * Checks the living room from the player's side: taps, the pet's moods, camera drags, the painting
 * and a long random session. The pet is judged by its animator's state, the camera by its yaw in
 * degrees and the painting by one pixel of the drawn frame. States that take time to arrive are
 * waited for with a limit in seconds.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "drive/monkey.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;

bool PetIs(std::string_view state) { return PlayerController::Instance().Owner().Get<Animator>()->IsInState(state); }

float Turn() { return ToEuler(Camera::Main()->Owner().Rotation()).y; }

class LivingRoomJourney : public JourneyTest {
 protected:
  void WaitForPet(std::string_view state, double seconds) {
    player->WaitUntil([state] { return PetIs(state); }, state, seconds);
  }
};

TEST_F(LivingRoomJourney, ATapGivesJoyAndAPerformanceWithItsSoundsOnceAtATime) {
  LaunchAs({.needs = {{JOY, 50}}});
  std::vector<std::string> heard;
  const Subscription ear = Audio::ClipStarted().Subscribe([&](const AudioClip& clip) { heard.push_back(clip.Name()); });
  const float before = NeedsManager::Joy().Level.Value();
  player->Tap("Head");
  player->Wait(1);
  player->Tap("Body");
  EXPECT_TRUE(PetIs("dance"));
  // Body is tapped while the dance still runs, so the level shows one gain of 5, not 10.
  EXPECT_EQ(NeedsManager::Joy().Level.Value(), before + 5);
  EXPECT_THAT(heard, ::testing::Contains("Sounds/Plumo/hum_tune"));

  WaitForPet("idle", 5);
  WaitForPet("bored_1", 26);
  WaitForPet("bored_2", 26);
}

TEST_F(LivingRoomJourney, ThePetShowsItsMostUrgentNeed) {
  // At equal levels the toilet wins over hunger, an empty toilet level gets a state of its own,
  // and with five needs at 0 the pet is just sad.
  const std::pair<std::map<ENeedType, float>, const char*> cases[] = {
      {{{HUNGRY, 10}}, "hungry"},
      {{{HUNGRY, 10}, {TOILET, 10}}, "need_toilet"},
      {{{TOILET, 0}}, "need_toilet_badly"},
      {{{TIREDNESS, 0}}, "sleepy"},
      {{{TOILET, 0}, {HUNGRY, 0}, {TIREDNESS, 0}, {JOY, 0}, {WASH, 0}}, "idle_sad"},
  };
  for (const auto& [needs, state] : cases) {
    LaunchAs({.needs = needs});
    WaitForPet(state, 16);
  }
}

TEST_F(LivingRoomJourney, ADragTurnsTheCameraUpToItsLimitUnlessAWindowIsOpen) {
  LaunchAs({.needs = {{HUNGRY, 5}}});
  player->Tap("gamesBtn");
  player->Drag("1000,300", "100,300");
  EXPECT_NEAR(Turn(), 180, 0.01);

  player->Tap("okButton");
  player->Drag("kitchenDoor", "1270,300");
  player->Wait(1);
  // The limit lies 20 degrees from the middle: 180 - 20 = 160. The drag begins on the door, and
  // must turn the camera without opening it.
  EXPECT_NEAR(Turn(), 160, 0.01);
  EXPECT_TRUE(GameManager::IsCurrentScene(SceneName::LIVINGROOM));
}

TEST_F(LivingRoomJourney, ThePaintingCoversTheRoomIsRubbedOffAndGivesTheRoomBack) {
  // Set before the launch; the pixel and the stroke below are given for a frame of this size.
  options.size = {640, 360};
  LaunchAs();
  const auto rugPixel = [] {
    Rendering::DrawFrame();
    return Rendering::ReadFrame().At(230, 85);
  };
  const Color rug = rugPixel();

  player->Tap("malbert");
  player->Wait(2);
  player->Tap("kitchenDoor");
  player->Tap("flagsInput");
  EXPECT_FALSE(drive::TryLocate("hungryBtn"));
  player->Tap("plumoPaintTapObj");
  player->Wait(3);
  EXPECT_TRUE(PetIs("idle"));
  EXPECT_NE(rugPixel(), rug);
  // Touches count y from the top and the pixel rows from the bottom: 360 - 85 = 275, and the
  // stroke from x 180 to 280 crosses the sampled 230.
  player->Drag("180,275", "280,275");
  EXPECT_EQ(rugPixel(), rug);

  player->WaitUntil([] { return drive::TryLocate("malbert").has_value(); }, "the easel", 16);
  player->Wait(0.5);
  EXPECT_FALSE(PlayerController::Instance().IsAnimated());
  player->Tap("kitchenDoor");
  player->WaitForScene(SceneName::KITCHEN, 2);
}

TEST_F(LivingRoomJourney, RandomPlayWandersThroughTheHouseAndNothingIsMissing) {
  LaunchAs({.needs = {{HUNGRY, 30}, {TIREDNESS, 30}}, .coins = 500});
  drive::PlayAtRandom(*player, 600);
  // Which rooms it finds depends on how long the loads take, so only how far it got is asked.
  std::set<std::string> rooms = player->TakeVisitedScenes();
  // These are passed on the way into play, so they say nothing of whether it ever left the living
  // room.
  std::erase_if(rooms, [](const std::string& scene) {
    return scene == SceneName::START || scene == SceneName::SPLASH || scene == SceneName::LIVINGROOM;
  });
  EXPECT_GE(rooms.size(), 3u) << ::testing::PrintToString(rooms);
}

}  // namespace
}  // namespace plumopal::test
