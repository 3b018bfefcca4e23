#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "minigames/micro/shooter_input_controller.h"
#include "minigames/micro/tennis_input_controller.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using platform::PointerPhase;

/// The two swipe inputs are one form, so the racket's stands for both and the blaster's adds its trigger.
class SwipeInputTest : public EngineTest {
 protected:
  TennisInputController& Racket() {
    TennisInputController& racket = Scene().AddChild("racket").Add<TennisInputController>({});
    RunFrames();
    return racket;
  }

  /// Goes down at the first point, passes the others one frame each, and lifts at the last.
  void Swipe(std::initializer_list<float> xs, float y = 360) {
    Pointer(PointerPhase::Down, {*xs.begin(), y});
    RunFrames();
    for (const float x : xs) {
      Pointer(PointerPhase::Move, {x, y});
      RunFrames();
    }
    Pointer(PointerPhase::Up, {*std::rbegin(xs), y});
    RunFrames();
  }
};

TEST_F(SwipeInputTest, ATenthOfTheWidthMovesFurtherOnAWiderScreenAndATapMovesNothing) {
  const std::pair<platform::PixelSize, float> cases[] = {
      {{1280, 720}, 0.1f * 1.1f * (2 - 720.0f / 1280)},
      {{1024, 768}, 0.1f * 1.1f * (2 - 768.0f / 1024)},
      {{2340, 1080}, 0.1f * 1.1f * (2 - 1080.0f / 2340)},
  };
  for (const auto& [size, move] : cases) {
    options.size = size;
    Restart();
    TennisInputController& racket = Racket();
    const float width = static_cast<float>(size.width);
    Swipe({width / 2, width / 2 + 5, width / 2 - 4});
    EXPECT_EQ(racket.TargetPlayerRacketPos(), 0.5f) << "within five pixels of the press";

    Swipe({width / 2, width * 0.6f});
    EXPECT_NEAR(racket.TargetPlayerRacketPos(), 0.5f + move, 1e-5f) << size.width;
  }
}

TEST_F(SwipeInputTest, TheValueStopsAtItsEndsAndStartsInTheMiddleWhenEnabled) {
  TennisInputController& racket = Racket();
  Swipe({640, 1280, 0, 1280, 1280});
  EXPECT_EQ(racket.TargetPlayerRacketPos(), 1);
  // Clamped at every step, so the way back starts at once.
  Swipe({640, 512});
  EXPECT_NEAR(racket.TargetPlayerRacketPos(), 1 - 0.1f * 1.1f * (2 - 0.5625f), 1e-5f);

  racket.SetEnabled(false);
  racket.SetEnabled(true);
  EXPECT_EQ(racket.TargetPlayerRacketPos(), 0.5f);
}

TEST_F(SwipeInputTest, AFingerOnTheInterfaceMovesNothingButItsLiftStillFires) {
  Element& leftHalf = AddPanel(AddCanvas(Scene(), "interface"), "leftHalf", {.anchors = {{0, 0}, {0.5f, 1}}});
  AddBlocker(leftHalf, "cover");
  ShooterInputController& blaster = Scene().AddChild("blaster").Add<ShooterInputController>({});
  int shots = 0;
  blaster.OnFingerUp.Subscribe(blaster, [&shots] { ++shots; });
  RunFrames();

  Swipe({100, 500});
  EXPECT_EQ(blaster.GunXPosition(), 0.5f);
  EXPECT_EQ(shots, 1);
  Swipe({800, 1000});
  EXPECT_GT(blaster.GunXPosition(), 0.5f);
  EXPECT_EQ(shots, 2);

  // Only the way beyond the interface counts, and not the way from where the last swipe ended.
  const float before = blaster.GunXPosition();
  Swipe({600, 630, 700});
  EXPECT_NEAR(blaster.GunXPosition(), before + 1.1f * (2 - 0.5625f) * 70 / 1280, 1e-5f);
}

TEST_F(SwipeInputTest, TheLiftOfTheTapThatShowedTheBlasterFiresNothing) {
  Pointer(PointerPhase::Down, {640, 360});
  RunFrames();
  ShooterInputController& blaster = Scene().AddChild("blaster").Add<ShooterInputController>({});
  int shots = 0;
  blaster.OnFingerUp.Subscribe(blaster, [&shots] { ++shots; });
  Pointer(PointerPhase::Up, {640, 360});
  RunFrames();
  EXPECT_EQ(shots, 0);
  Swipe({640});
  EXPECT_EQ(shots, 1);
}

}  // namespace
}  // namespace plumopal::test
