/*
 * Drives the pet's animator by its parameters alone and checks that the guitar states start, loop
 * and end as asked. The fixture loads the model, binds the animator to it and keeps pointers to
 * both the animator and the guitar node, whose scale shows whether the guitar is out. Each show
 * starts from idle and has to be back there before the next.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/missing.h"
#include "engine/model/add_model.h"
#include "scenes/pet.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

/// The pet's own model and animator, without the game around them.
class GuitarShowTest : public EngineTest {
 protected:
  GuitarShowTest() {
    Object& plumo = AddModel(Scene(), kPetModel);
    guitar = &plumo.Find("guitar");
    animator = &Animate(plumo, "Animators/plumo");
    RunFrames();
  }

  // The bool picks the riff and the trigger starts it, so the bool is set first. It stays set
  // until the caller clears it, which is what ends the show.
  void Strum(const char* flag) {
    animator->SetBool(flag, true);
    animator->SetTrigger("guitarTrigger");
  }

  float GuitarSize() const { return guitar->LocalScale().x; }

  Object* guitar = nullptr;
  Animator* animator = nullptr;
};

TEST_F(GuitarShowTest, EachBoolPlaysItsLoopWhileItHoldsAndTheGuitarGoesWithIt) {
  struct Case {
    const char* flag;
    const char* state;
    double seconds;
  };
  // A riff may also end before the loop, while the guitar is still on its way.
  for (const auto& [flag, state, seconds] : {Case{"guitarBool1", "guitar_1", 6}, Case{"guitarBool2", "guitar_2", 6},
                                             Case{"guitarBool2", "guitar_2_start", 0.4}}) {
    ASSERT_TRUE(animator->IsInState("idle")) << state;
    EXPECT_EQ(GuitarSize(), 0);
    Strum(flag);
    RunSeconds(seconds);
    EXPECT_TRUE(animator->IsInState(state));
    // After 0.4 seconds the third case is still in its start state with the guitar part grown, so
    // its size is checked in the loops alone.
    if (animator->IsInState("guitar_1") || animator->IsInState("guitar_2")) {
      EXPECT_NEAR(GuitarSize(), 1, 0.02) << state;
    }

    // The bow is looked at after 0.4 seconds and idle after 2 in all.
    animator->SetBool(flag, false);
    RunSeconds(0.4);
    EXPECT_TRUE(animator->IsInState("guitar")) << "a short bow first";
    RunSeconds(1.6);
    EXPECT_TRUE(animator->IsInState("idle")) << state;
  }
  EXPECT_THAT(Missing::All(), ::testing::IsEmpty());
}

TEST_F(GuitarShowTest, WithItsOwnPerformancesDisabledThePetStillPlaysTheGuitar) {
  animator->SetBool("isDisabledAnimations", true);
  for (const char* wish :
       {"OnTap", "Bubbles", "Bored", "sadShort", "DoHunger", "DoSleepy", "DoToilet", "DoToiletExtreme", "DoSmells"}) {
    // None of these may start while the performances are disabled, but the triggers stay set, and
    // the guitar show in between doesn't use them up.
    animator->SetTrigger(wish);
  }
  RunSeconds(1);
  EXPECT_TRUE(animator->IsInState("idle"));

  Strum("guitarBool1");
  RunSeconds(0.5);
  EXPECT_TRUE(animator->IsInState("guitar"));
  animator->SetBool("guitarBool1", false);
  RunSeconds(2);
  EXPECT_TRUE(animator->IsInState("idle"));

  animator->SetBool("isDisabledAnimations", false);
  RunFrames(2);
  EXPECT_FALSE(animator->IsInState("calm")) << "what waited comes now";
}

}  // namespace
}  // namespace plumopal::test
