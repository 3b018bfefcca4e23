/*
 * Plays the small games on the living room's slot machine panel, tennis, a dart shooter and a
 * guitar show, and checks that the room is given back afterwards. A test opens the panel, picks a
 * game with the arrows and plays it by swipes and taps. The helpers aim by reading racket, ball
 * and target from the scene and turning the wanted change of an input value into pixels. Outfit,
 * talk-back, camera and pet are borrowed while the panel is open, so the tests look at them during
 * the games and after, relaunches included.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/shooter_input_controller.h"
#include "minigames/micro/tennis_input_controller.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "pet/rooms/wardrobe/wardrobe_item_meta_container.h"
#include "pet/speech_repeater.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using Microgame = MicroGamesUI::Microgame;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

Object& Scene() { return World::Current().Scene(); }
MicroGamesUI& Panel() { return *Scene().GetInChildren<MicroGamesUI>(); }
/// The room has a ball of its own.
Object& Court() { return Scene().Find("court"); }
Object& Plumo() { return PlayerController::Instance().Owner(); }
bool PetIs(std::string_view state) { return Plumo().Get<Animator>()->IsInState(state); }
bool PetShowsClothes() { return Plumo().GetInChildren<WardrobeItemMetaContainer>(); }
float Turn() { return ToEuler(Camera::Main()->Owner().Rotation()).y; }
float DistanceToCamera(const char* anchor) {
  return glm::distance(Camera::Main()->Owner().Position(), Scene().Find(anchor).Position());
}

std::vector<std::string> Worn() {
  std::vector<std::string> ids;
  for (const MWardrobeItem* item : GameManager::Inventory().AppliedItems) ids.push_back(item->Id);
  return ids;
}

/// The pixels of a swipe that moves a swipe input's value by `change`.
float SwipeFor(float change) {
  const Vec2 screen = Application::ScreenSize();
  // Undoes the input's own scaling and keeps the sign, so a negative change swipes left. On a
  // screen of 1280 by 720 the divisor is 1.1 * (2 - 0.5625) = 1.58, and a change of 0.5 takes
  // about 405 pixels.
  return change * screen.x / (1.1f * (2 - screen.y / screen.x));
}

/// A returning player who owns a beanie and wears it.
class MicroGamesJourney : public JourneyTest {
 protected:
  void Visit() {
    // Written before the launch that loads it. The beanie is both bought and worn, which gives the
    // tests an outfit to recognise when the games hand it back.
    dataFolder.Write("idata.json", R"({"appliedClothes":["beanie"],"purchasedClothes":["beanie"]})");
    LaunchAs();
  }

  /// The slot machine stands in the right wing.
  void OpenPanel() {
    player->Drag("1000,400", "200,400", 1);
    player->Wait(0.5);
    player->Tap("slotMachine");
    player->Wait(1.5);
  }

  // The game changes with the tap itself, so the loop needs no wait between taps; the closing
  // second lets the chosen game settle. Choosing SHOOTER from TENNIS passes through ROCK on the
  // way.
  void Choose(Microgame game) {
    // The left arrow goes on through the cycle, and the right one back.
    while (Panel().CurrentGame().Value() != game) player->Tap("prevButton");
    player->Wait(1);
  }

  /// Keeps a finger down and slides it each frame, so that the pet's racket meets the ball or, when not `meetBall`,
  /// keeps as far from it as it can.
  void PlayTennis(bool meetBall, const std::function<bool()>& until) {
    const auto& racket = *Scene().GetInChildren<TennisInputController>();
    const float left = Court().Find("playerRacketAnchor1").LocalPosition().x;
    const float right = Court().Find("playerRacketAnchor2").LocalPosition().x;
    const float middle = Application::ScreenSize().x / 2;
    float finger = middle;
    player->Press(fmt::format("{},600", finger));
    // The steering sits inside the condition, so it runs at each check and stops as soon as a
    // point is made.
    player->WaitUntil(
        [&] {
          const float ball = Court().Find("ball").LocalPosition().x;
          // 0 is the first anchor and 1 the second, whichever has the greater x. With anchors at 2
          // and -2 a ball at 1 gives (1 - 2) / (-2 - 2) = 0.25, while a plain 1 sends the racket
          // to the end away from a ball at positive x.
          const float wanted = meetBall ? (ball - left) / (right - left) : (ball > 0 ? 1.0f : 0.0f);
          // Steers by what is still missing from the input's present value, so a swipe that fell
          // short is made up on the next frame.
          finger += SwipeFor(wanted - racket.TargetPlayerRacketPos());
          // The finger would sooner or later run off the screen, so within 20 pixels of an edge it
          // is lifted and set down again in the middle. The swipe counts movement, not place, so
          // the racket's value is not thrown off by the jump.
          if (finger < 20 || finger > 2 * middle - 20) {
            player->Release();
            finger = middle;
            player->Press(fmt::format("{},600", finger));
          }
          player->Move(fmt::format("{},600", finger), 0);
          return until();
        },
        "a point", 120);
    player->Release();
  }

  /// Swings the blaster with a swipe that ends with the lift that fires.
  void Fire(float gunPosition) {
    const float x = Application::ScreenSize().x / 2;
    player->Press(fmt::format("{},560", x));
    // Reckoned from 0.5, the middle of the swing: position 1 needs a swipe worth +0.5 and position
    // 0 one worth -0.5.
    player->Move(fmt::format("{},560", x + SwipeFor(gunPosition - 0.5f)), 0);
    player->Release();
  }
};

TEST_F(MicroGamesJourney, TheSlotMachineOpensTennisAndClosingGivesTheRoomBack) {
  Visit();
  OpenPanel();
  EXPECT_TRUE(Panel().IsVisible());
  EXPECT_EQ(Panel().CurrentGame().Value(), Microgame::TENNIS);
  EXPECT_FALSE(drive::TryLocate("hungryBtn")) << "the display makes way";
  EXPECT_LT(DistanceToCamera("tennisCameraAnchor"), 0.05f);
  EXPECT_GT(glm::distance(Plumo().Position(), Scene().Find("petAnchor").Position()), 5) << "out of sight";
  EXPECT_TRUE(drive::TryLocate("mouseScoreText"));

  // The arrows go round: left from tennis is the guitar show, and two steps right from there lead
  // past tennis to the shooter.
  player->Tap("prevButton");
  EXPECT_EQ(Panel().CurrentGame().Value(), Microgame::ROCK);
  player->Tap("nextButton");
  player->Tap("nextButton");
  EXPECT_EQ(Panel().CurrentGame().Value(), Microgame::SHOOTER);
  EXPECT_FALSE(drive::TryLocate("mouseScoreText")) << "the shooter has no opponent";

  player->Tap("closeButton");
  player->Wait(1.5);
  EXPECT_FALSE(Panel().IsVisible());
  EXPECT_TRUE(drive::TryLocate("hungryBtn"));
  EXPECT_NEAR(Turn(), 180, 0.5) << "back to the middle of the room";
  EXPECT_EQ(Plumo().Position(), Scene().Find("petAnchor").Position());
  const float joy = NeedsManager::Joy().Level.Value();
  player->Tap("Head");
  // The gain stops at 100, so a joy of 98 goes to 100 and not 103.
  EXPECT_EQ(NeedsManager::Joy().Level.Value(), std::min(joy + 5, 100.0f)) << "the pet takes taps again";
  player->Wait(3);
  player->Drag("200,400", "1000,400", 1);
  EXPECT_NEAR(Turn(), 160, 0.5) << "drags turn the camera again";
  player->Tap("kitchenDoor");
  player->WaitForScene(SceneName::KITCHEN, 3);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(MicroGamesJourney, JoyComesFromPlayingNotFromEnteringTheRoomAndNoPerformanceWaitsForTheClose) {
  LaunchAs({.needs = {{ENeedType::JOY, 50}}});
  const auto joy = [] { return NeedsManager::Joy().Level.Value(); };
  const float before = joy();
  EXPECT_LE(before, 50) << "the panel lays its games out as the room opens, and gives nothing for it";
  OpenPanel();
  EXPECT_GE(joy(), before + 9) << "the first showing of tennis";
  int onShow = 0;
  const Subscription shows = Panel().OnShow.Subscribe([&onShow] { ++onShow; });
  Panel().Show();
  EXPECT_EQ(onShow, 0) << "already open";

  // That joy asked the pet for a performance, which must not wait for the panel to close.
  player->Tap("closeButton");
  // Looks at every frame, because a performance that started and ended between two looks would
  // pass unseen.
  for (int frame = 0; frame < 120; ++frame) {
    player->RunFrame();
    ASSERT_FALSE(PetIs("play")) << frame;
  }
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(MicroGamesJourney, TheRacketFollowsASwipeToWinAPointAndMissesWhenLeftAlone) {
  Visit();
  OpenPanel();
  PlayTennis(true, [] { return Panel().plumoScore.Value() > 0; });
  EXPECT_EQ(Panel().mouseScore.Value(), 0) << "every ball was returned";
  PlayTennis(false, [] { return Panel().mouseScore.Value() > 0; });
  EXPECT_EQ(Panel().plumoScore.Value(), 1);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(MicroGamesJourney, ADartAimedAtTheTargetSticksAndScoresAndOneAimedAwayIsGone) {
  Visit();
  OpenPanel();
  Choose(Microgame::SHOOTER);
  EXPECT_TRUE(Scene().Find("gunObject").TryFind("bullet")) << "loaded, and not fired by the tap that chose it";

  // The blaster swings from aiming at one end of the target's way, x 0.75, to the other, -0.65.
  const auto aimAt = [](float x) { return (0.75f - x) / 1.4f; };
  // The target's place is read at the moment of firing: x 0.75 gives 0, 0.05 gives 0.5 and -0.65
  // gives 1.
  Fire(aimAt(Scene().Find("targetObject").LocalPosition().x));
  player->WaitUntil([] { return Panel().plumoScore.Value() > 0; }, "a hit", 2);
  EXPECT_TRUE(Scene().Find("targetObject").TryFind("bullet"));
  const int score = Panel().plumoScore.Value();

  player->Wait(2);
  // Picks the end of the swing further from the target, so that the dart goes wide: an aim of 0.7
  // fires at 0, an aim of 0.3 at 1.
  Fire(aimAt(Scene().Find("targetObject").LocalPosition().x) > 0.5f ? 0 : 1);
  player->WaitUntil([] { return !Scene().TryFind("bullet"); }, "the dart gone, and none stuck or loaded", 1);
  EXPECT_EQ(Panel().plumoScore.Value(), score);
  // Brackets the reload from both sides: no dart 1.9 seconds after the last one vanished, a new
  // one after 2.1.
  player->Wait(1.9);
  EXPECT_FALSE(Scene().TryFind("bullet"));
  player->Wait(0.2);
  EXPECT_TRUE(Scene().Find("gunObject").TryFind("bullet")) << "two seconds later";

  player->Tap("prevButton");
  player->Wait(0.1);
  EXPECT_TRUE(Court().Find("mouse").Get<Animator>()->IsInState("ready")) << "the pet's hits were no points of tennis";
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(MicroGamesJourney, TheGuitarShowLendsTheCostumeAndGivesBackTheOutfitAndTheTalkBack) {
  Visit();
  std::vector<std::string> heard;
  const Subscription ear = Audio::ClipStarted().Subscribe([&](const AudioClip& clip) { heard.push_back(clip.Name()); });
  OpenPanel();
  EXPECT_FALSE(player->Device().microphone.IsListening()) << "quiet during the games";
  Choose(Microgame::ROCK);
  EXPECT_EQ(Plumo().Position(), Scene().Find("petAnchor").Position());
  EXPECT_EQ(Worn(), std::vector<std::string>{"rockSuit"}) << "never bought, but lent";
  EXPECT_TRUE(PetShowsClothes());

  player->Tap("strumButton");
  player->WaitUntil([] { return PetIs("guitar"); }, "the pet playing", 2);
  EXPECT_THAT(heard, ::testing::Contains(HasSubstr("Sounds/MicroGames/riff_")));
  player->WaitUntil([] { return PetIs("idle"); }, "the end of the riff", 8);
  player->Wait(30);

  // The game saves when it goes to the background.
  player->Background();
  // The closing bracket is part of the match, so the lent rockSuit cannot have been saved beside
  // the beanie.
  EXPECT_THAT(dataFolder.Read("idata.json"), HasSubstr(R"("appliedClothes":["beanie"])"));
  EXPECT_THAT(dataFolder.Read("prefs.json"), Not(HasSubstr("isVoiceEnabled"))) << "the player's switch is left alone";
  player->Foreground();

  player->Tap("closeButton");
  player->Wait(2);
  EXPECT_FALSE(PetIs("bored")) << "the show left no time to be bored";
  EXPECT_EQ(Worn(), std::vector<std::string>{"beanie"});
  EXPECT_TRUE(player->Device().microphone.IsListening());
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Worn(), std::vector<std::string>{"beanie"});
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(MicroGamesJourney, AQuitDuringTheShowKeepsThePlayersOwnOutfitAndASilencedTalkBackStaysSilent) {
  Visit();
  SpeechRepeater::SetVoiceEnabled(false);
  OpenPanel();
  Choose(Microgame::ROCK);
  player->Tap("strumButton");
  player->Wait(1);
  // The panel is not closed first, so the relaunch comes while the costume is on loan and still
  // has to bring back the beanie.
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Worn(), std::vector<std::string>{"beanie"});
  EXPECT_FALSE(SpeechRepeater::IsVoiceEnabled());
  EXPECT_THAT(log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace plumopal::test
