#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumopal {

/// A length of time in ticks of 100 ns; may be negative. Arithmetic saturates.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  /// These round to the nearest tick; NaN gives zero.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr std::int64_t Ticks() const { return _ticks; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }

  /// The parts as a countdown shows them (hours below 24, minutes and seconds below 60), with the span's sign.
  int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  TimeSpan operator-() const;
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  std::int64_t _ticks = 0;
};

/// The text forms of a date. Fractions of a second are dropped.
enum class DateFormat {
  General,    ///< "MM/dd/yyyy HH:mm:ss"
  ShortDate,  ///< "M/d/yyyy"
  Sortable,   ///< "yyyy-MM-dd HH:mm:ss"
};

/// A local time in the years 1 to 9999, in ticks of 100 ns since 0001-01-01. Arithmetic stops at Min() and Max().
class DateTime {
 public:
  /// Min().
  constexpr DateTime() = default;
  static constexpr DateTime Min() { return {}; }
  static constexpr DateTime Max() { return DateTime(kMaxTicks); }
  static DateTime FromTicks(std::int64_t ticks);
  /// Nothing when there is no such date or time of day.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Nothing unless the whole text has that form and names a real date.
  static std::optional<DateTime> Parse(std::string_view text, DateFormat format);
  /// Reads "yyyy-MM-ddTHH:mm:ss" with an optional fraction and an optional "Z" or "+HH:mm". A text that names its
  /// zone is converted to the local zone, which lies `utcOffset` ahead of UTC.
  static std::optional<DateTime> ParseIso(std::string_view text, TimeSpan utcOffset);

  std::string ToString(DateFormat format = DateFormat::General) const;
  /// "2027-03-01T10:00:00+01:00", with a fraction of a second when there is one.
  std::string ToIso(TimeSpan utcOffset) const;

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 on the first of January.
  int DayOfYear() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kDaysToYear10000 = 3'652'059;
  static constexpr std::int64_t kMaxTicks = kDaysToYear10000 * TimeSpan::kTicksPerDay - 1;

  constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

  std::int64_t _ticks = 0;
};

}  // namespace plumopal
