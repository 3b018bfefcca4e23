#pragma once

#include "platform/date_time.h"

namespace plumopal::StringConstants {

/// The form of the dates that the daily bonus keeps.
inline constexpr DateFormat dateFormat = DateFormat::ShortDate;

}  // namespace plumopal::StringConstants
