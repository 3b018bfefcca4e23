#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

/// A local time as one signed 64-bit number in decimal: the UTC ticks in the low 62 bits, and the top bit set to
/// mark it as local. Unlike a date's text, it names the same moment after the device has changed its zone.
namespace plumopal::PackedDate {

std::string ToText(DateTime time);
/// Nothing unless the whole text is such a number.
std::optional<DateTime> Parse(std::string_view text);

}  // namespace plumopal::PackedDate
