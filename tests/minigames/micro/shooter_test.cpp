/*
 * Plays the blaster minigame in a small scene built in code and checks its darts, reload, score
 * and joy. Build wires one ShooterController to its anchors, zones and input, and the tests then
 * act through pointer events, the input's position or direct calls to the controller. Results are
 * read from where a node named "bullet" hangs in the scene and from the score panel. The helpers
 * need SetUp to have run, as blaster is null until Build sets it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "minigames/micro/micro_game_test.h"
#include "minigames/micro/micro_games_ui.h"
#include "minigames/micro/shooter_controller.h"
#include "minigames/micro/shooter_input_controller.h"
#include "minigames/micro/shooter_target_collider.h"
#include "pet/needs/needs_manager.h"

namespace plumopal::test {
namespace {

using platform::PointerPhase;

float Joy() { return NeedsManager::Joy().Level.Value(); }

/// A blaster that slides along z 2 from x -0.65 to 0.75 and fires straight along -z at a target on z 0, with a
/// bullseye on its face and a ring in front of it, and a miss zone behind.
class ShooterTest : public MicroGameTest {
 protected:
  void SetUp() override {
    StartGame("shooter", [this](Object& root) { Build(root); });
    RunFrames();
  }

  void Build(Object& root) {
    const auto place = [&root](const char* name, Vec3 position) -> Object& {
      Object& node = root.AddChild(name);
      node.SetLocalPosition(position);
      return node;
    };
    // Seen from the gun the zones come in the order 10, 50, 100, fail: their boxes span z 0.18 to
    // 0.22, 0.08 to 0.12, -0.02 to 0.02 and -0.35 to -0.25. The last is 4 wide, so a dart that
    // passes the target from either end of the slide still meets it.
    const auto zone = [](Object& parent, const char* name, Vec3 center, Vec3 size) {
      Object& node = parent.AddChild(name);
      node.SetLocalPosition(center);
      node.Add<BoxCollider>({.size = size, .isTrigger = true});
      return Ref<ShooterTargetCollider>(node.Add<ShooterTargetCollider>());
    };
    Object& gun = place("gunObject", {});
    gun.AddChild("bulletAnchor").SetLocalPosition({0, 0, -0.1f});
    gun.AddChild("aimAnchor").SetLocalPosition({0, 0, -2.5f});
    Object& target = place("targetObject", {});
    blaster = &root.Add<ShooterInputController>({});
    root.Add<ShooterController>({
        .gunObject = gun,
        .targetObject = target,
        .bullet =
            [](Object& dart) {
              // Kinematic and free of gravity, so no force bends the straight flight.
              dart.Add<RigidBody>({.useGravity = false, .isKinematic = true});
              dart.Add<SphereCollider>({.radius = 0.03f});
            },
        .gunAnchor1 = place("gunAnchor1", {-0.65f, 0, 2}),
        .gunAnchor2 = place("gunAnchor2", {0.75f, 0, 2}),
        .bulletAnchor = gun.Find("bulletAnchor"),
        .aimAnchor = gun.Find("aimAnchor"),
        .collider100 = zone(target, "collider100", {}, {0.2f, 0.2f, 0.04f}),
        .collider50 = zone(target, "collider50", {0, 0, 0.1f}, {0.35f, 0.35f, 0.04f}),
        .collider10 = zone(target, "collider10", {0, 0, 0.2f}, {0.6f, 0.6f, 0.04f}),
        .colliderFail = zone(root, "colliderFail", {0, 0, -0.3f}, {4, 2, 0.1f}),
        .inputController = *blaster,
        .microgamesUI = *panel,
        .audioSource = root.Add<AudioSource>(),
    });
  }

  // Presses and lifts on one spot, so the gun keeps its x, with a frame after each for the input
  // to see both. The shot comes with the lift.
  void Fire() {
    Pointer(PointerPhase::Down, {640, 360});
    RunFrames();
    Pointer(PointerPhase::Up, {640, 360});
    RunFrames();
  }

  Object& Gun() { return *Scene().Find("shooter").TryFind("gunObject"); }
  // A waiting dart is a child of the gun, and a fired one is not.
  bool IsLoaded() { return Gun().TryFind("bullet") != nullptr; }
  bool IsStuck() { return Scene().Find("targetObject").TryFind("bullet") != nullptr; }
  // The shot after 1.9 seconds finds the gun empty and must neither load it nor start the wait
  // again, so the dart is there after the last 0.1.
  void ExpectReloadInTwoSeconds() {
    RunSeconds(1.9);
    Fire();
    EXPECT_FALSE(IsLoaded());
    RunSeconds(0.1);
    EXPECT_TRUE(IsLoaded());
  }

  int Score() const { return panel->plumoScore.Value(); }
  ShooterController& Game() { return *Scene().Find("shooter").Get<ShooterController>(); }

  ShooterInputController* blaster = nullptr;
};

TEST_F(ShooterTest, ADartSticksWhereItHitsAndScoresForEveryZoneItMeets) {
  blaster->SetGunXPosition(0);
  Fire();
  EXPECT_FALSE(IsLoaded());
  ASSERT_TRUE(RunUntil([this] { return IsStuck(); }));
  RunFrames();
  // It entered the ring in front, and then, stuck in the face, the bullseye.
  EXPECT_EQ(Score(), 10 + 100);
  ExpectReloadInTwoSeconds();
  EXPECT_TRUE(IsStuck()) << "until the next shot";
  Fire();
  EXPECT_FALSE(IsStuck());
}

TEST_F(ShooterTest, AwayItLoadsNothingAndBackItStartsWithOneDartAndTheStuckOneScoresNoMore) {
  blaster->SetGunXPosition(0);
  Fire();
  ASSERT_TRUE(RunUntil([this] { return IsStuck(); }));
  // The 2.5 seconds are longer than the two of the reload, so a timer that outlived the game would
  // have loaded a dart by then.
  Scene().Find("shooter").SetActive(false);
  RunSeconds(2.5);
  EXPECT_FALSE(IsLoaded()) << "the reload went with the game";

  Scene().Find("shooter").SetActive(true);
  RunFrames();
  EXPECT_EQ(Scene().FindAll("bullet").size(), 1);
  EXPECT_TRUE(IsLoaded());
  EXPECT_EQ(Score(), 0) << "the dart in the bullseye was gone before the zones could meet it again";
}

TEST_F(ShooterTest, AMissScoresNothingAndIsGone) {
  blaster->SetGunXPosition(1);
  Fire();
  ASSERT_TRUE(RunUntil([] { return !Scene().TryFind("bullet"); }));
  EXPECT_EQ(Score(), 0);
  ExpectReloadInTwoSeconds();
}

// Joy rises by 10 when the score lands exactly on a multiple of 500. The hits of 10 end at 490 and
// the 100 jumps to 590, which pays nothing; the restart lands on 0 and pays; five hits of 100 land
// on 500 and pay again.
TEST_F(ShooterTest, EveryMultipleOfFiveHundredGivesJoyAsItIsReached) {
  EXPECT_EQ(Joy(), 30) << "the first score, 0";
  for (int hit = 0; hit < 49; ++hit) Game().TargetHitted(10);
  Game().TargetHitted(100);
  EXPECT_EQ(Score(), 590);
  EXPECT_EQ(Joy(), 30) << "490 to 590 passes 500 by";
  Game().Restart();
  EXPECT_EQ(Joy(), 40) << "0 again";
  for (int hit = 0; hit < 5; ++hit) Game().TargetHitted(100);
  EXPECT_EQ(Joy(), 50);
}

}  // namespace
}  // namespace plumopal::test
