/*
 * Plays the built game on a virtual display and watches it from outside, through the screen's
 * pixels, its log and the kernel's count of context switches. A sleeping main thread leaves those
 * counts unchanged, which is how the tests tell a paused game from a running one. SetUp waits for
 * the game's first log lines, so each test begins with a window in place.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/virtual_display.h"

namespace plumopal {
namespace {

using namespace std::chrono_literals;

class WindowTest : public testing::Test {
 protected:
  /// Until its first frames have run, the game is still setting up and placing its window.
  void SetUp() override {
    const auto hasStarted = [this] { return game.Errors().find("CheckModel") != std::string::npos; };
    ASSERT_TRUE(test::Eventually(hasStarted)) << game.Errors();
  }

  /// The kernel's counts of the times that the main thread has left the processor.
  std::string ContextSwitches() const {
    std::ifstream status(fmt::format("/proc/{}/status", game.Id()));
    std::string counts;
    for (std::string line; std::getline(status, line);) {
      // Matches both the voluntary and the nonvoluntary line. They are only compared as text, so
      // no number is parsed.
      if (line.find("ctxt_switches") != std::string::npos) counts += line;
    }
    return counts;
  }

  bool IsAsleep() const {
    const std::string before = ContextSwitches();
    // Even one wake-up within this time changes the counts, so a game that still draws frames does
    // not pass as asleep.
    std::this_thread::sleep_for(300ms);
    return ContextSwitches() == before;
  }

  bool FallsAsleep() const {
    return test::Eventually([this] { return IsAsleep(); });
  }

  bool KeepsRunning() const {
    // Asks for two busy samples in a row, so that a single stray wake-up is not taken for a
    // running game.
    return test::Eventually([this] { return !IsAsleep() && !IsAsleep(); });
  }

  bool IsLime(int x, int y) const {
    const Color color = display.ColorAt(x, y);
    // Green must lead red by a little and blue by more: (0.6, 0.8, 0.3) passes, while white and
    // grey fail.
    return color.g > color.r + 0.15f && color.g > color.b + 0.25f;
  }

  // The order of these members counts. The game needs the display and the folder when it starts,
  // and is destroyed before either of them.
  test::VirtualDisplay display;
  test::TempFolder data;
  test::ChildProcess game{{test::BuiltProgram("plumopal"), "--data-dir", data.Path(), "--size", "640x360"}};
};

TEST_F(WindowTest, ThePictureFollowsTheWindowsSizeAndAnswersAClick) {
  const std::string window = display.GameWindow();
  display.Focus(window);
  // With the window in the screen's corner, a point in the window has the same coordinates on the
  // screen.
  display.Xdotool({"windowmove", "--sync", window, "0", "0"});
  // The notice's green button, beside its label. Nothing but a click sends it away.
  ASSERT_TRUE(test::Eventually([this] { return IsLime(400, 304); })) << game.Errors();

  display.Xdotool({"windowsize", "--sync", window, "960", "540"});
  // The window grows by half, so the button's point at (400, 304) moves to (600, 456). The second
  // point checks the button's width.
  const auto showsButton = [this] { return IsLime(600, 456) && IsLime(760, 456); };
  // The button is looked at again after more frames have run, so a picture that only passes
  // through this state is not enough.
  ASSERT_TRUE(test::Eventually([&] { return showsButton() && KeepsRunning() && showsButton(); }));

  display.Xdotool({"mousemove", "600", "456", "click", "1"});
  EXPECT_TRUE(test::Eventually([&] { return !showsButton(); }));
  EXPECT_THAT(game.Errors(), testing::Not(testing::ContainsRegex("ALSA lib|AL lib")));
}

TEST_F(WindowTest, TheGameSleepsWithoutFocusAndQuitsCleanlyOnASignal) {
  ASSERT_TRUE(KeepsRunning()) << game.Errors();
  const std::string window = display.GameWindow();
  // The second trip shows that the game wakes again after it has slept.
  for (int trip = 0; trip < 2; ++trip) {
    display.Focus(window);
    ASSERT_TRUE(KeepsRunning());
    display.TakeFocusAway();
    ASSERT_TRUE(FallsAsleep());
  }

  // The last trip left the game asleep and without focus, so the signal has to wake it before it
  // can quit.
  kill(game.Id(), SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

}  // namespace
}  // namespace plumopal
