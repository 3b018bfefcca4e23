#pragma once

#include "platform/date_time.h"

/// The latest time means "never" and the earliest "not set". Saving drops fractions of a second, so both are
/// recognised with some slack.
namespace plumopal::DateTimeExtension {

inline constexpr TimeSpan kSlack = TimeSpan::FromTicks(3 * TimeSpan::kTicksPerSecond);

inline bool IsMaxDateTime(DateTime time) { return DateTime::Max() - time < kSlack; }
inline bool IsMinDateTime(DateTime time) { return time - DateTime::Min() < kSlack; }

}  // namespace plumopal::DateTimeExtension
