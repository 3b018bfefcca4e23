/*
 * Checks the two kinds of bubbles in the bathroom by letting time run and counting nodes by name.
 * Burst bubbles are hidden and used again, so the number of nodes and the number showing are
 * compared separately.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "pet/rooms/bathroom/bubble.h"
#include "pet/rooms/bathroom/foam_bubble_system.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

class BubblesTest : public EngineTest {
 protected:
  static int Showing(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(Scene().FindAll(name), &Object::IsActive));
  }
};

TEST_F(BubblesTest, FoamIsLimitedAndTheBiggerBurstsSooner) {
  auto& foam = Scene().Add<FoamBubbleSystem>({.headBone = Scene(), .maxBubbleCount = 3});
  // The dollops get y 0 to 4 but the limit is 3, so the last one kept has y 2: a full system
  // ignores new foam and doesn't replace the old.
  for (int i = 0; i < 5; ++i) foam.Emit({0, i, 0});
  const std::vector<Object*> dollops = Scene().FindAll("foamBubble");
  ASSERT_EQ(dollops.size(), 3u);
  EXPECT_EQ(dollops.back()->Position().y, 2);

  for (float age = 1; age <= 11; ++age) {
    RunSeconds(1);
    // A dollop lasts 0.2 / scale seconds: one of scale 0.04 is gone at 5.
    for (const Object* dollop : dollops) EXPECT_EQ(dollop->IsActive(), age < 0.2f / dollop->LocalScale().x) << age;
  }

  foam.Emit({0, 1, 0});
  foam.Emit({0, 2, 0});
  EXPECT_EQ(Scene().FindAll("foamBubble").size(), 3u);
  // Of the two new dollops the one at y 2 bursts and the one at y 1 stays.
  foam.BurstAbove(1.5f);
  EXPECT_EQ(Showing("foamBubble"), 1);
}

TEST_F(BubblesTest, ASourceLetsOneBubbleFlyEachTimeItIsEnabled) {
  Object& source = Scene().AddChild("source", [](Object& object) {
    object.Add<MeshRenderer>({std::make_shared<Mesh>(Mesh::Quad()), {nullptr}});
    object.Add<Bubble>();
  });
  RunSeconds(0.4);
  EXPECT_EQ(Showing("soapBubble"), 0);
  RunSeconds(9);
  EXPECT_EQ(Showing("soapBubble"), 1);
  EXPECT_GT(Scene().Find("soapBubble").Position().y, 0.5f);
  RunSeconds(2);
  EXPECT_EQ(Showing("soapBubble"), 0);

  // One that never rests takes five seconds, and uses the same bubble again.
  source.SetActive(false);
  source.SetActive(true);
  // Moving on every frame keeps the source from resting. At 60 frames a second, frame 290 is at
  // 4.8 seconds and 310 at 5.2, on either side of the five.
  for (int frame = 1; frame <= 310; ++frame) {
    source.SetPosition({frame, 0, 0});
    RunFrames();
    if (frame == 290) {
      EXPECT_EQ(Showing("soapBubble"), 0);
    }
  }
  EXPECT_EQ(Showing("soapBubble"), 1);
  EXPECT_EQ(Scene().FindAll("soapBubble").size(), 1u);
}

}  // namespace
}  // namespace plumopal::test
