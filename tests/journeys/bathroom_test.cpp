/*
 * Plays the bathroom by hand: holds tools, rubs them over the pet, taps doors, and checks need
 * levels, animation states, foam and dirt. The tests start the game with chosen need levels from 0
 * to 100, and the dirt on the face's materials mirrors them from 1 down to 0. Tools are pressed,
 * moved with Rub and released, and what they do depends on where they are rubbed.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "core/constants/scene_name.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "pet/rooms/bathroom/skinned_mesh_uv_test.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;

class BathroomJourney : public JourneyTest {
 protected:
  void EnterWith(std::map<ENeedType, float> needs) {
    LaunchAs({.needs = std::move(needs)});
    player->Open(SceneName::BATHROOM);
  }

  /// To and fro across the target, with whatever is held.
  void Rub(std::string_view target, double seconds) {
    constexpr double kStrokeSeconds = 0.2;
    const Vec2 middle = drive::Locate(target);
    // Two seconds make ten strokes, each ending 35 to one side of the middle. Move counts y from
    // the top, hence 720 less the located y.
    for (int stroke = 0; stroke < std::lround(seconds / kStrokeSeconds); ++stroke) {
      player->Move(fmt::format("{},{}", middle.x + (stroke % 2 ? 35 : -35), 720 - middle.y), kStrokeSeconds);
    }
  }

  /// Whether the tool leaves its stool by itself within five seconds.
  bool Hops(std::string_view tool) {
    // Only this child moves in a hop, so its own local height is what tells.
    const Object& look = Find(tool).Find("look");
    bool hops = false;
    for (int frame = 0; frame < 300; ++frame) {
      player->RunFrame();
      hops |= look.LocalPosition().y > 0.1f;
    }
    return hops;
  }

  static Object& Find(std::string_view name) { return Plumo().Parent()->Parent()->Find(name); }
  static Object& Plumo() { return PlayerController::Instance().Owner(); }
  static bool IsIn(Object& object, std::string_view state) { return object.Get<Animator>()->IsInState(state); }
  static float Level(ENeedType need) { return NeedsManager::Need(need).Level.Value(); }
  static bool HasFoam() { return Find("sponge").Get<SkinnedMeshUvTest>()->HasFoam(); }

  static float Dirt(std::string_view material) {
    const MeshRenderer& face = *Plumo().Find("face").Get<MeshRenderer>();
    // The name must belong to one of the face's materials, as the search runs until it finds it.
    std::size_t part = 0;
    while (face.SharedMaterial(part)->Settings().name != material) ++part;
    return face.SharedMaterial(part)->GetFloat("_OcclusionStrength");
  }

  /// Follows a visit to its end: the door stands open whenever Plumo is in the doorway, and is shut behind it.
  void WatchVisit() {
    const Object& door = Find("toiletDoor");
    const Object& root = Plumo().Find("root");
    bool wasHidden = false;
    // The visit must have begun. Otherwise the loop is skipped, wasHidden stays false and the
    // check after it fails.
    while (IsIn(Plumo(), "relief")) {
      const float pastDoor = door.Position().z - root.Position().z;
      // Rounding can push the product of two unit vectors just above 1, where acos has no value.
      const float swing = Degrees(std::acos(std::min(glm::dot(door.Forward(), kForward), 1.0f)));
      // Within 0.6 of the door on either side, it has to be open by more than 75 degrees.
      ASSERT_TRUE(std::abs(pastDoor) > 0.6f || swing > 75) << swing << " degrees at " << pastDoor;
      wasHidden |= pastDoor > 0.6f && swing < 1;
      player->RunFrame();
    }
    EXPECT_TRUE(wasHidden);
    EXPECT_TRUE(IsIn(Find("toiletDoor"), "shut"));
  }
};

TEST_F(BathroomJourney, TheToiletsDoorCallsAndLetsPlumoThroughOnlyInNeed) {
  EnterWith({{TOILET, 10}});
  EXPECT_TRUE(IsIn(Find("toiletDoor"), "shut"));
  player->Wait(3);
  EXPECT_TRUE(IsIn(Find("toiletDoor"), "rattle"));

  player->Tap("toiletDoor");
  ASSERT_TRUE(IsIn(Plumo(), "toilet"));
  WatchVisit();
  EXPECT_GT(Level(TOILET), 99);

  // With the need fully met the same tap is refused, and the door to the living room must still
  // work afterwards.
  NeedsManager::Toilet().Level.Set(100);
  player->Tap("toiletDoor");
  EXPECT_TRUE(IsIn(Plumo(), "refuse"));
  EXPECT_TRUE(IsIn(Find("toiletDoor"), "shut"));

  player->Tap("livingroomDoor");
  player->WaitForScene(SceneName::LIVINGROOM, 5);
}

TEST_F(BathroomJourney, PlumoWhoCannotWaitRushesInByItself) {
  EnterWith({{TOILET, 0}});
  ASSERT_TRUE(IsIn(Plumo(), "toilet_rush"));
  WatchVisit();
  EXPECT_GT(Level(TOILET), 99);
}

TEST_F(BathroomJourney, RubbingWashesTheMudOffAndTheShowerTheFoam) {
  LaunchAs({.needs = {{WASH, 0}}});
  EXPECT_FLOAT_EQ(Dirt("Fur"), 1);
  player->Open(SceneName::BATHROOM);
  const Vec3 stool = Find("sponge").Position();

  player->Press("sponge");
  // A spot away from the pet: holding the sponge there makes no foam.
  player->Move("380,150");
  EXPECT_FALSE(HasFoam());
  player->Move("Body");
  const float touched = Level(WASH);
  player->Wait(2);
  // Touching the pet may wash a little, but the two seconds of stillness after it may add 5 at
  // most.
  EXPECT_LE(Level(WASH), touched + 5) << "A sponge that is held still washes nothing.";

  Rub("Body", 2);
  player->Release();
  EXPECT_TRUE(HasFoam());
  EXPECT_NEAR(Level(WASH), 50, 15);
  EXPECT_FLOAT_EQ(Dirt("Fur"), 1 - Level(WASH) / 100);
  EXPECT_FALSE(Find("shower").IsActive());
  EXPECT_LT(glm::distance(Find("sponge").Position(), stool), 0.001f);

  // The second round is for fun, on a Plumo that is clean already.
  for (int round = 0; round < 2; ++round) {
    player->Press("sponge");
    Rub("Head", 4);
    // In the first round the level fills up during the rubbing, which starts the shower with the
    // sponge still in hand. In the second it is full from the beginning, so the shower waits for
    // the release.
    EXPECT_EQ(Find("shower").IsActive(), round == 0);
    player->Release();
    EXPECT_TRUE(Find("shower").IsActive());
    EXPECT_EQ(Level(WASH), 100);
    player->Wait(4);
    EXPECT_FALSE(HasFoam());
    EXPECT_FALSE(Find("shower").IsActive());
  }
}

TEST_F(BathroomJourney, BrushingCleansOnlyOnTheTeeth) {
  EnterWith({{TEETH, 0}});
  EXPECT_FLOAT_EQ(Dirt("Teeth"), 1);

  player->Press("toothBrush");
  // On the legs the brush brings on the brushing pose, but the level does not move.
  Rub("Legs", 1);
  EXPECT_TRUE(IsIn(Plumo(), "teeth"));
  EXPECT_EQ(Level(TEETH), 0);

  Rub("Teeth", 2);
  EXPECT_NEAR(Level(TEETH), 50, 10);
  // Two seconds gave about half, so three more are ample to reach the top.
  Rub("Teeth", 3);
  EXPECT_FLOAT_EQ(Dirt("Teeth"), 0);

  player->Move("640,1");
  EXPECT_LT(Find("toothBrush").Position().y, 2.01f) << "It stays within reach of the pet.";
  player->Release();
  EXPECT_FALSE(IsIn(Plumo(), "teeth"));
}

TEST_F(BathroomJourney, TheToolThatIsNeededMostHops) {
  const struct {
    float wash;
    float teeth;
    bool spongeHops;
    // The brush hops at 25 but not at 28, so the limit lies between them. When both needs are
    // equally low, only the sponge hops.
    bool brushHops;
  } cases[] = {{100, 25, false, true}, {100, 28, false, false}, {5, 5, true, false}};
  for (const auto& [wash, teeth, spongeHops, brushHops] : cases) {
    SCOPED_TRACE(fmt::format("wash {}, teeth {}", wash, teeth));
    // Launches the game anew for each case, so no level carries over from the one before.
    EnterWith({{WASH, wash}, {TEETH, teeth}});
    EXPECT_EQ(Hops("sponge"), spongeHops);
    EXPECT_EQ(Hops("toothBrush"), brushHops);
  }
}

}  // namespace
}  // namespace plumopal::test
