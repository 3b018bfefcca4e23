#pragma once

#include <cstdint>
#include <map>

#include "platform/headless/headless_platform.h"
#include "core/model/enums.h"

namespace plumopal::drive {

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

/// Someone some way into the game: at `level`, with what a player of that level has saved up to spend, each need
/// drawn from `seed` between empty and full, and now and then asleep.
ReturningPlayer AdvancedPlayer(int level, std::uint64_t seed);

/// Writes that player's saves into the data folder of `options`, for a run that starts at `options.start`.
/// No run may be under way.
void WriteSaves(const ReturningPlayer& saved, const platform::HeadlessOptions& options);

}  // namespace plumopal::drive
