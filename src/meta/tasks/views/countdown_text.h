#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"

namespace plumopal {

/// Hours, minutes and seconds of what is left, each without leading zeros, as "0:0:42"; "00:00:00" once it is
/// past, and "--:--" without a board to count for.
std::string CountdownText(std::optional<TimeSpan> left);

}  // namespace plumopal
