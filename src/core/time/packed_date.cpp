/*
 * Packs a local time as marked UTC ticks and unpacks it with the offset in force at the time of
 * reading.
 */
#include "core/time/packed_date.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "engine/system/application.h"

namespace plumopal::PackedDate {
namespace {

// The lone sign bit, so a marked number is negative in decimal.
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

TimeSpan UtcOffset() { return Application::Platform().clock.UtcOffset(); }

}  // namespace

std::string ToText(DateTime time) { return std::to_string((time - UtcOffset()).Ticks() | kLocalMark); }

std::optional<DateTime> Parse(std::string_view text) {
  std::int64_t packed = 0;
  const char* const textEnd = text.data() + text.size();
  const auto [numberEnd, error] = std::from_chars(text.data(), textEnd, packed);
  if (error != std::errc() || numberEnd != textEnd) return std::nullopt;
  const DateTime time = DateTime::FromTicks(packed & kTicksMask);
  // Noon saved at an offset of +2 hours is stored as 10:00 and reads as 13:00 at +3. Unmarked
  // ticks are returned unshifted.
  return (packed & kLocalMark) != 0 ? time + UtcOffset() : time;
}

}  // namespace plumopal::PackedDate
