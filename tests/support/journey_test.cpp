/*
 * Chains runs of the game on one data folder, with `options` carrying the clock from each run to
 * the next.
 */
#include "support/journey_test.h"

#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "core/constants/scene_name.h"

namespace plumopal::test {

void JourneyTest::Launch(double secondsAway) {
  Quit();
  options.start = options.start.AddSeconds(secondsAway);
  player.emplace(options, 1);
}

void JourneyTest::LaunchAs(const ReturningPlayer& saved) {
  Quit();
  // Saves are written between runs: the old game has ended and the new one has not started.
  drive::WriteSaves(saved, options);
  Launch();
  player->WaitForScene(saved.isAsleep ? SceneName::BEDROOM : SceneName::LIVINGROOM);
}

void JourneyTest::Quit() {
  if (!player) return;
  EXPECT_THAT(Missing::All(), ::testing::IsEmpty());
  // Must come before the reset, which destroys the device and its clock.
  options.start = player->Device().clock.Now();
  player.reset();
}

}  // namespace plumopal::test
