#pragma once

#include "platform/date_time.h"

namespace plumopal::platform {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the program started. Never runs backwards, whatever happens to the date.
  virtual double Seconds() const = 0;
  /// The local date and time. The player can change it.
  virtual DateTime Now() const = 0;
  /// How far local time now lies ahead of UTC.
  virtual TimeSpan UtcOffset() const = 0;
};

}  // namespace plumopal::platform
