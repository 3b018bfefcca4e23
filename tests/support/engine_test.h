#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "engine/loop/engine.h"
#include "engine/scene/object.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace plumopal::test {

/// A headless engine with an empty scene and a data folder of its own, run frame by frame.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits the run and starts another, on the same data folder and with the present `options`.
  void Restart();
  void Quit();
  /// Restarts with the game's assets replaced by the folder returned, which starts empty.
  const TempFolder& UseOwnAssets();

  /// A frame is 1/60 s.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Sends the event for the next frame; the point is in pixels from the bottom left.
  void Pointer(platform::PointerPhase phase, Vec2 point);

  static Object& Scene();

  LogCapture log;
  TempFolder dataFolder;
  std::unique_ptr<TempFolder> ownAssets;
  platform::HeadlessOptions options{.dataFolder = dataFolder.Path()};
  std::unique_ptr<platform::HeadlessPlatform> device;
  std::unique_ptr<Engine> engine;
};

}  // namespace plumopal::test
