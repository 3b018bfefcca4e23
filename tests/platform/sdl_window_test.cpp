/*
 * Sends clicks and a key to an SDL window on a virtual display and checks the events that
 * PollEvent then hands back.
 */
#include "platform/desktop/sdl_window.h"

#include <gtest/gtest.h>

#include "support/virtual_display.h"

namespace plumopal::platform {
namespace {

class SdlWindowTest : public testing::Test {
 protected:
  /// The next event of that kind; those before it are dropped.
  template <class Event>
  Event Next() {
    std::optional<WindowEvent> event;
    test::Eventually([&] { return (event = window.PollEvent()) && std::holds_alternative<Event>(*event); });
    return std::get<Event>(event.value());
  }

  // Declared before the window, so the display is there when the window opens and outlasts it.
  test::VirtualDisplay display;
  SdlWindow window{{400, 300}};
};

TEST_F(SdlWindowTest, ClicksCountFromTheBottomLeftAndKeysHaveNames) {
  const std::string number = display.GameWindow();
  display.Focus(number);
  display.Xdotool({"mousemove", "--window", number, "30", "100", "click", "3", "click", "1", "key", "Escape"});

  PointerEvent press = Next<PointerEvent>();
  while (press.phase == PointerPhase::Move) press = Next<PointerEvent>();
  EXPECT_EQ(press.phase, PointerPhase::Down);
  EXPECT_EQ(press.touchId, 0);
  EXPECT_NEAR(press.x, 30, 1);
  // The mouse is placed 100 pixels below the top of the 300-pixel-high window, which is 300 - 100
  // = 200 from the bottom.
  EXPECT_NEAR(press.y, 200, 1);
  EXPECT_EQ(Next<PointerEvent>().phase, PointerPhase::Up);
  EXPECT_EQ(Next<KeyEvent>().name, "Escape");
}

}  // namespace
}  // namespace plumopal::platform
