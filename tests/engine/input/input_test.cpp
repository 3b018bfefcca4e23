/*
 * Checks how queued pointer events reach frames and physics steps, which run at different rates. A
 * component notes what each of its callbacks sees, and the tests queue events, run time on and
 * compare the notes.
 */
#include "engine/input/input.h"

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using platform::PointerPhase;

/// Writes "v" for each press that it sees and "^" for each release.
struct Watcher : Component {
  static void Note(std::string& seen) {
    // The press is noted first, so a tap that falls within a single callback still reads "v^".
    if (Input::PointerPressed()) seen += "v";
    if (Input::PointerReleased()) seen += "^";
  }
  void OnFrame() override { Note(frames); }
  void OnPhysicsStep() override { Note(steps); }

  std::string frames;
  std::string steps;
};

class InputTest : public EngineTest {
 protected:
  void Tap() {
    Pointer(PointerPhase::Down, {1, 1});
    Pointer(PointerPhase::Up, {1, 1});
  }
};

TEST_F(InputTest, EachPressAndReleaseIsSeenByOneFrameAndOnePhysicsStep) {
  // At 0.2 there are several frames to a physics step, and at 5 several steps to a frame. Neither
  // may lose an event or see it twice.
  for (const float timeScale : {0.2f, 1.0f, 5.0f}) {
    Time::SetScale(timeScale);
    const Watcher& watcher = Scene().Add<Watcher>();
    Tap();
    // Both taps are queued before a frame runs. One callback can note only one press, so the
    // second tap has to wait for a later one.
    Tap();
    RunSeconds(1);
    EXPECT_EQ(watcher.frames, "v^v^") << timeScale;
    EXPECT_EQ(watcher.steps, "v^v^") << timeScale;
  }
}

TEST_F(InputTest, TapsWhileTimeStandsStillAreNotReplayedToPhysics) {
  const Watcher& watcher = Scene().Add<Watcher>();
  Time::SetScale(0);
  Tap();
  RunFrames(5);
  Time::SetScale(1);
  RunFrames(5);
  EXPECT_EQ(watcher.frames, "v^");
  // The tap came while no step ran, and it must not turn up once steps resume.
  EXPECT_EQ(watcher.steps, "");
}

TEST_F(InputTest, GoingToTheBackgroundLiftsTheFingerOffTheScreen) {
  Pointer(PointerPhase::Down, {100, 100});
  RunFrames();
  // Focus is lost and regained before the next frame, so the release has to be remembered although
  // the window has its focus back by then. The position then lies off the screen, where it can
  // touch nothing.
  device->window.Push(platform::FocusEvent{false});
  device->window.Push(platform::FocusEvent{true});
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_LT(Input::PointerPosition().x, 0);
}

}  // namespace
}  // namespace plumopal::test
