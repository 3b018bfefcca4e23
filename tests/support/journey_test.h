#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/returning_player.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace plumopal::test {

using drive::ReturningPlayer;

/// The whole game, played by pointer. Every run must end with nothing missing.
class JourneyTest : public ::testing::Test {
 protected:
  void TearDown() override { Quit(); }

  /// Quits the run before, if any, and starts the game on the same data folder with the present `options`.
  /// The device's clock goes on from where that run ended, plus the time away.
  void Launch(double secondsAway = 0);
  /// Writes that player's saves, launches, and waits for the first room.
  void LaunchAs(const ReturningPlayer& saved = {});
  void Quit();

  LogCapture log;
  TempFolder dataFolder;
  platform::HeadlessOptions options{.dataFolder = dataFolder.Path()};
  std::optional<drive::Driver> player;
};

}  // namespace plumopal::test
