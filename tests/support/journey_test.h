#pragma once

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "core/model/enums.h"
#include "drive/driver.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace plumopal::test {

/// Someone who has confirmed the notice and finished the tutorial, and who left a moment ago.
struct ReturningPlayer {
  /// From 0 to 100. A need that is not listed is full.
  std::map<ENeedType, float> needs;
  bool isAsleep = false;
  int level = 1;
  int coins = 100;
  int crystals = 10;
  int tickets = 0;
  /// Today as the clock has it at launch, so that the daily bonus does not open by itself.
  bool isBonusClaimed = true;
};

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
