/*
 * Measures running time on the steady clock, which changes to the system's time do not touch, and
 * takes dates and the UTC offset from the system clock.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace plumopal::platform {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

TimeSpan UtcOffsetAt(chrono::system_clock::time_point moment) {
  const std::time_t seconds = chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC, with summer time included: 7200 for two hours ahead.
  return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace

double SystemClock::Seconds() const { return chrono::duration<double>(chrono::steady_clock::now() - _start).count(); }

DateTime SystemClock::Now() const {
  // Read once, so that the offset added below belongs to the same moment as the date.
  const auto now = chrono::system_clock::now();
  const TimeSpan since1970 = TimeSpan::FromTicks(chrono::duration_cast<Ticks>(now.time_since_epoch()).count());
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the first of January 1970 is a date.
  return *DateTime::FromParts(1970, 1, 1) + since1970 + UtcOffsetAt(now);
}

TimeSpan SystemClock::UtcOffset() const { return UtcOffsetAt(chrono::system_clock::now()); }

}  // namespace plumopal::platform
