/*
 * Declares a clock whose running seconds count from its own construction, beside the local date
 * and UTC offset.
 */
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace plumopal::platform {

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  DateTime Now() const override;
  TimeSpan UtcOffset() const override;

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace plumopal::platform
