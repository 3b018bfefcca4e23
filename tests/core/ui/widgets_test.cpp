/*
 * Checks windows, messages and taps on scene objects: how open windows are counted, which trigger
 * a message reaches and when a press still counts as a tap.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "core/ui/input_controller.h"
#include "core/ui/message_system.h"
#include "core/ui/window.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using CoreWidgetsTest = EngineTest;

TEST_F(CoreWidgetsTest, AWindowCountsOnceUntilItIsClosedOrDestroyed) {
  Object& object = Scene().AddChild("window");
  object.AddChild("Canvas");
  Window& window = object.Add<Window>({.hideOnAwake = true});
  // Closing a window that is already hidden must not take the count below zero.
  window.Close();
  EXPECT_EQ(Window::OpenCount(), 0);
  window.Show();
  window.Show();
  EXPECT_EQ(Window::OpenCount(), 1);
  window.Close();
  EXPECT_EQ(Window::OpenCount(), 0);

  window.Show();
  object.Destroy();
  // The count is read after a frame has run, since the object is destroyed without a call to
  // Close.
  RunFrames();
  EXPECT_EQ(Window::OpenCount(), 0);
}

TEST_F(CoreWidgetsTest, ATriggerAnswersToItsObjectsNameWhileEnabled) {
  std::vector<Object*> senders;
  auto& trigger = Scene().AddChild("Door").Add<MessageTrigger>(
      {.onMessage = [&senders] { senders.push_back(MessageSystem::Sender()); }});
  const auto& bell = Scene().AddChild("bell").Add<MessageActuator>();
  bell.Send("Window");
  bell.Send("Door");
  trigger.SetEnabled(false);
  bell.Send("Door");
  // One sender means that neither the message to "Window" nor the one sent after disabling reached
  // the trigger.
  EXPECT_EQ(senders, std::vector{&bell.Owner()});
}

TEST_F(CoreWidgetsTest, ADragOfMoreThanATwentiethOfTheScreenIsNoTap) {
  Scene().AddChild("camera").Add<Camera>();
  Object& toy = Scene().AddChild("toy");
  toy.SetLocalPosition({0, 0, 2});
  toy.Add<BoxCollider>();
  int taps = 0;
  toy.Add<InputController>().OnClick.Subscribe(toy, [&taps] { ++taps; });

  // A twentieth of the 720-pixel height is 36: the first drift still taps, the second adds
  // nothing, so the count stays 1.
  for (const float drift : {36.0f, 37.0f}) {
    Pointer(platform::PointerPhase::Down, {640, 360});
    RunFrames(2);
    Pointer(platform::PointerPhase::Up, {640 + drift, 360});
    RunFrames(2);
    EXPECT_EQ(taps, 1) << drift;
  }
}

}  // namespace
}  // namespace plumopal::test
