/*
 * Runs the tennis minigame on a court built in code and checks its rallies, serves, scores,
 * whistle and joy. Some tests let the ball really fly while PlayPerfectly steers the pet's racket
 * frame by frame; the others raise the racket and out events by hand, so that many points pass at
 * once. Open must come first in each test: it may replace the configuration, builds the scene and
 * starts to count the whistles. Scores are read from the panel, and the side a serve goes to from
 * the ball's z.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/desktop/disk_folder.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "minigames/micro/micro_game_test.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/tennis_ball.h"
#include "minigames/micro/tennis_controller.h"
#include "minigames/micro/tennis_fail_collider.h"
#include "minigames/micro/tennis_input_controller.h"
#include "pet/needs/needs_manager.h"

namespace plumopal::test {
namespace {

// The pet's racket stands at +z and the mouse's at -z, so the sign of the ball's z tells whose
// half it is in.
constexpr float kRacketZ = 0.7f;
// Anchor 1 of each racket is at +kReach and anchor 2 at -kReach, so a rising racket position moves
// towards -x.
constexpr float kReach = 0.38f;

float Joy() { return NeedsManager::Joy().Level.Value(); }

/// The built-in configuration, with another opponent.
std::string ModelWithDifficulty(float difficulty) {
  std::ifstream file(platform::InstalledAssetFolder() / "Model.json");
  std::stringstream text;
  text << file.rdbuf();
  // Swaps the number and leaves the rest as it was: a difficulty of 0 is written as 0.000000. A
  // text without the key comes back unchanged.
  return std::regex_replace(text.str(), std::regex(R"("tennisAIDifficulty": *[0-9.]+)"),
                            "\"tennisAIDifficulty\": " + std::to_string(difficulty));
}

/// A court of its own measures: the rackets go from x 0.38 to -0.38 at z 0.7 and -0.7, the out zones lie beyond
/// z 0.93 and -0.93, and a net across the middle is in the ball's way. The ball flies level.
class TennisTest : public MicroGameTest {
 protected:
  void Open(std::optional<float> difficulty = std::nullopt) {
    // Written before StartGame, so that the game starts with the changed file. Without a
    // difficulty the built-in opponent plays.
    if (difficulty) UseOwnAssets().Write("Model.json", ModelWithDifficulty(*difficulty));
    StartGame("tennis", [this](Object& root) { Build(root); });
    // Subscribed after StartGame, so a whistle blown during that call would not be counted.
    _whistles = Audio::ClipStarted().Subscribe([this](const AudioClip& clip) { whistles += clip.Name() == "whistle"; });
    RunFrames();
  }

  void Build(Object& root) {
    Object& court = root.AddChild("court");
    const auto place = [&court](const char* name, Vec3 position) -> Object& {
      Object& node = court.AddChild(name);
      node.SetLocalPosition(position);
      return node;
    };
    const auto racket = [&place](const char* name, float z) -> Object& {
      Object& node = place(name, {0, 0, z});
      node.Add<BoxCollider>({.size = {0.2f, 0.4f, 0.2f}, .isTrigger = true});
      return node;
    };
    place("net", {}).Add<BoxCollider>({.size = {1, 0.5f, 0.02f}, .isTrigger = true});
    Object& ball = place("ball", {});
    ball.Add<RigidBody>({.useGravity = false, .isKinematic = true});
    ball.Add<SphereCollider>({.radius = 0.05f});
    Object& out = court.AddChild("failCollider");
    // A depth of 0.54 around 1.2 puts the inner face at 1.2 - 0.27 = 0.93. The racket's box ends
    // at 0.7 + 0.1 = 0.8, which leaves a gap of 0.13 behind it.
    for (const float side : {1.0f, -1.0f}) {
      Object& zone = out.AddChild(side > 0 ? "outNear" : "outFar");
      zone.SetLocalPosition({0, 0, side * 1.2f});
      zone.Add<BoxCollider>({.size = {4, 2, 0.54f}, .isTrigger = true});
    }
    input = &root.Add<TennisInputController>({});
    root.Add<TennisController>({
        .playerRacketObject = racket(TennisBall::kPlayerRacket, kRacketZ),
        .AIRacketObject = racket(TennisBall::kAIRacket, -kRacketZ),
        .ballObject = ball,
        .ballChildObj = ball.AddChild("ballBody"),
        .ballScript = ball.Add<TennisBall>(),
        .failCollider = out.Add<TennisFailCollider>(),
        .ballYPosCurve = {{.value = 0.1f}},
        .ballYPosFirstCurve = {{.value = 0.1f}},
        .microgamesUI = *panel,
        .playerRacketAnchor1 = place("playerRacketAnchor1", {kReach, 0, kRacketZ}),
        .playerRacketAnchor2 = place("playerRacketAnchor2", {-kReach, 0, kRacketZ}),
        .AIRacketAnchor1 = place("AIRacketAnchor1", {kReach, 0, -kRacketZ}),
        .AIRacketAnchor2 = place("AIRacketAnchor2", {-kReach, 0, -kRacketZ}),
        .audioSource = root.Add<AudioSource>(),
        .whistleSound = AudioClip::FromSamples("whistle", std::vector<float>(2205, 0.5f), 22050),
        .inputController = *input,
        .ballSpeedMultiplier = 2,
    });
  }

  Object& Ball() { return Scene().Find("ball"); }
  TennisBall& BallScript() { return *Ball().Get<TennisBall>(); }
  TennisFailCollider& Out() { return *Scene().Find("failCollider").Get<TennisFailCollider>(); }
  int PetScore() const { return panel->plumoScore.Value(); }
  int MouseScore() const { return panel->mouseScore.Value(); }

  /// The pet's racket goes wherever the ball is. `look` runs after each frame.
  void PlayPerfectly(
      double seconds, const std::function<void()>& look = [] {}) {
    for (double end = seconds * 60; end > 0; --end) {
      // Turns the ball's x back into a racket position: x 0.38 gives 0, x 0 gives 0.5, and x 0.19
      // gives 0.19 / 0.76 = 0.25.
      input->SetTargetPlayerRacketPos((kReach - Ball().LocalPosition().x) / (2 * kReach));
      RunFrames();
      look();
    }
  }

  TennisInputController* input = nullptr;
  int whistles = 0;

 private:
  Subscription _whistles;
};

TEST_F(TennisTest, AMouseThatNeverMissesKeepsTheRallyGoingWhateverElseTheBallMeets) {
  Open(1);
  // Counts the hits of both rackets, to show that the missing points come from a rally and not
  // from a ball at rest.
  int hits = 0;
  BallScript().OnRacketCollision.Subscribe(BallScript(), [&hits] { ++hits; });
  PlayPerfectly(40);
  EXPECT_GT(hits, 10);
  EXPECT_EQ(PetScore() + MouseScore(), 0);
}

TEST_F(TennisTest, AMouseThatMeansToMissLetsBallsThroughAndThePointWinnerIsServedTo) {
  Open(0);
  std::vector<float> servedTowards;
  int points = 0;
  // Set to 30 when the score changes and counted down by one a frame, so the ball is looked at
  // half a second after the point, with the serve under way. Below 0 nothing is waiting, and a new
  // point within the 30 frames starts the count again.
  int framesToLook = -1;
  PlayPerfectly(60, [&] {
    if (PetScore() != points) framesToLook = 30;
    points = PetScore();
    if (framesToLook-- == 0) servedTowards.push_back(Ball().LocalPosition().z);
  });
  EXPECT_EQ(MouseScore(), 0);
  EXPECT_GT(servedTowards.size(), 2);
  for (const float z : servedTowards) EXPECT_LT(z, -0.1f) << "towards the mouse, who lost the point";
}

TEST_F(TennisTest, NinetyNineForEitherSideStartsANewMatchWithTheWhistle) {
  Open();
  for (const bool isPet : {false, true}) {
    SCOPED_TRACE(isPet ? "the pet" : "the mouse");
    // The side that hit last wins the point, and the serve goes on to the side that lost it.
    if (isPet) BallScript().OnRacketCollision.Raise();
    // With no racket hit in between, each further point falls to the same side as the first, and
    // no frame has to run.
    for (int point = 0; point < 98; ++point) Out().OnCollision.Raise();
    EXPECT_EQ(isPet ? PetScore() : MouseScore(), 98);
    EXPECT_EQ(whistles, isPet ? 1 : 0);
    RunFrames(20);
    EXPECT_EQ(Ball().LocalPosition().z > 0, !isPet) << "served towards the loser";
    // The 99th point puts both scores back to 0 within the call, so 99 itself is not seen on the
    // panel here.
    Out().OnCollision.Raise();
    EXPECT_EQ(PetScore() + MouseScore(), 0);
    EXPECT_EQ(whistles, isPet ? 2 : 1);
  }
}

TEST_F(TennisTest, EverySeventhPointOfThePetGivesJoyAndSoDoesEachStartFromZero) {
  Open();
  EXPECT_EQ(Joy(), 30) << "the first showing";
  BallScript().OnRacketCollision.Raise();
  for (int point = 1; point <= 14; ++point) {
    Out().OnCollision.Raise();
    // The integer division makes the steps: points 1 to 6 leave joy at 30, 7 to 13 at 40, and 14
    // brings 50.
    EXPECT_EQ(Joy(), 30 + 10 * (point / 7)) << point;
  }
  // Hiding and showing the game starts a match at 0 points, which adds the 10 from 50 to 60.
  Scene().Find("tennis").SetActive(false);
  Scene().Find("tennis").SetActive(true);
  EXPECT_EQ(PetScore(), 0);
  EXPECT_EQ(Joy(), 60);
}

}  // namespace
}  // namespace plumopal::test
