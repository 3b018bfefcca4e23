#pragma once

#include "platform/clock.h"

namespace plumopal::platform {

/// A clock in the zone of UTC that moves only when told to.
class HeadlessClock final : public Clock {
 public:
  explicit HeadlessClock(DateTime start) : _start(start) {}

  double Seconds() const override { return _seconds; }
  DateTime Now() const override { return _start.AddSeconds(_seconds); }
  TimeSpan UtcOffset() const override { return {}; }

  void Advance(double seconds) { _seconds += seconds; }
  /// Changes the date as a player could; no time passes.
  void SetNow(DateTime now) { _start = now.AddSeconds(-_seconds); }

 private:
  DateTime _start;
  double _seconds = 0;
};

}  // namespace plumopal::platform
