#pragma once

#include <optional>

#include "platform/date_time.h"
#include "meta/wheel/wheel_reward.h"

namespace plumopal {

/// What the wheel keeps between runs: the spins of the present day and the prize of a spin that has not paid yet.
/// The day of spins begins with its first spin and lasts 24 hours.
struct FortuneWheelState {
  static constexpr int kMaxSpins = 5;
  static constexpr double kSpinCooldownHours = 24;

  /// Each of the times is `now` when it was never written; the count is 0 once its day has ended.
  static FortuneWheelState Load(DateTime now);
  void Save() const;

  /// Counts a spin made at `now`: the first of a day starts its 24 hours.
  void CountSpin(DateTime now);
  /// Starts the count again once its day has ended, and returns whether it did.
  bool CheckTime(DateTime now);
  bool IsCooldown() const { return spinnedTimes >= kMaxSpins; }

  int spinnedTimes = 0;
  /// The end of the present day of spins.
  DateTime timeFirst;
  /// A day after the last spin. Kept, but it decides nothing.
  DateTime timeLast;
  /// The prize of the spin under way, written when the spin is counted and cleared when it is paid, so that a turn
  /// cut short by a quit is paid at the next load.
  std::optional<WheelReward> owed;
};

}  // namespace plumopal
