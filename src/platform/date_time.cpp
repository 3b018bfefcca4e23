/*
 * Converts between tick counts and calendar parts, and keeps the arithmetic in range. Sums of
 * spans stop at plus or minus kLongestSpan; DateTime's operators build on them and then clamp to
 * the calendar's range in FromTicks. The calendar rules are left to std::chrono, with days counted
 * from kFirstDay.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace plumopal {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kLongestSpan = std::numeric_limits<std::int64_t>::max();
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

TimeSpan Scaled(double count, std::int64_t ticksEach) {
  const double ticks = count * static_cast<double>(ticksEach);
  if (std::isnan(ticks)) return {};
  // As a double, kLongestSpan rounds up to 2^63, which no longer fits the integer, so equality
  // must saturate too before llround.
  if (std::abs(ticks) >= static_cast<double>(kLongestSpan)) {
    return TimeSpan::FromTicks(ticks > 0 ? kLongestSpan : -kLongestSpan);
  }
  return TimeSpan::FromTicks(std::llround(ticks));
}

chrono::year_month_day CalendarDay(DateTime time) {
  // A DateTime's ticks are never negative, so the division rounds down to the day: ticks 0 to
  // kTicksPerDay - 1 all give 0001-01-01.
  return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

bool Within(int value, int low, int high) { return low <= value && value <= high; }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, kTicksPerDay); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  // The limit is rearranged into a subtraction because the sum itself could overflow.
  if (other._ticks > 0 && _ticks > kLongestSpan - other._ticks) return TimeSpan(kLongestSpan);
  if (other._ticks < 0 && _ticks < -kLongestSpan - other._ticks) return TimeSpan(-kLongestSpan);
  return TimeSpan(_ticks + other._ticks);
}

// The lowest int64 has no positive counterpart, so it is raised to -kLongestSpan before the sign
// flips.
TimeSpan TimeSpan::operator-() const { return TimeSpan(-std::max(_ticks, -kLongestSpan)); }

DateTime DateTime::FromTicks(std::int64_t ticks) { return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
  if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches what the ranges above let through, such as 30 February.
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = (chrono::sys_days(date) - kFirstDay).count();
  return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                  second * TimeSpan::kTicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }
// NOLINTNEXTLINE(bugprone-unchecked-optional-access): the first of January of any year is a date.
int DateTime::DayOfYear() const { return (*this - *FromParts(Year(), 1, 1)).Days() + 1; }

}  // namespace plumopal
