/*
 * Pins the calendar type's text forms and its arithmetic. A time built from parts is written in
 * each form and read back, texts one step off a valid form must be refused, and ISO texts with
 * differing offsets must meet in one local time. The last test pushes times and spans past their
 * ends, where they stop instead of wrapping.
 */
#include "platform/date_time.h"

#include <cmath>

#include <gtest/gtest.h>

namespace plumopal {
namespace {

TEST(DateTime, WritesAndReadsEachForm) {
  const DateTime time = *DateTime::FromParts(2028, 2, 29, 7, 4, 52);
  const struct {
    DateFormat format;
    const char* text;
    DateTime readBack;
  } cases[] = {
      {DateFormat::General, "02/29/2028 07:04:52", time},
      {DateFormat::ShortDate, "2/29/2028", time.Date()},
      {DateFormat::Sortable, "2028-02-29 07:04:52", time},
  };
  for (const auto& [format, text, readBack] : cases) {
    // The added 0.9 seconds are cut off, not rounded: 07:04:52.9 is still written as 07:04:52.
    EXPECT_EQ(time.AddSeconds(0.9).ToString(format), text);
    EXPECT_EQ(DateTime::Parse(text, format), readBack);
  }
  // 31 days of January and 29 of February.
  EXPECT_EQ(time.DayOfYear(), 60);
  // Ticks count from 01/01/0001: 1969 years of 365 days plus 477 leap days make 719,162 days.
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->Ticks(), 719'162 * TimeSpan::kTicksPerDay);
}

TEST(DateTime, RefusesTextsThatAreNoDate) {
  // The general form wants its full width, two digits for day and month included, and nothing
  // after the seconds. 2027 is no leap year, so its February 29 is refused too.
  for (const char* text :
       {"", "02/29/2027 07:04:52", "13/01/2027 07:04:52", "01/01/0000 00:00:00", "01/01/2027", "01/01/2027 24:00:00",
        "1/1/2027 07:04:52", "01/01/2027 07:04:52 ", "01/01/20270 07:04:52"}) {
    EXPECT_FALSE(DateTime::Parse(text, DateFormat::General)) << text;
  }
  for (const char* text :
       {"2027-03-01", "2027-03-01T10:00:00.", "2027-03-01T10:00:00+1", "2027-03-01T10:00:00+01:60"}) {
    EXPECT_FALSE(DateTime::ParseIso(text, {})) << text;
  }
}

TEST(DateTime, IsoTextsAreConvertedToTheLocalZone) {
  const TimeSpan local = TimeSpan::FromHours(-3.5);
  // 22:00 at -03:30 is 01:30 UTC on the next day, which is March 1 as 2027 has no February 29. A
  // text without an offset is taken as local already, and the 99 nanoseconds in the last text are
  // dropped.
  const DateTime time = DateTime::FromParts(2027, 2, 28, 22)->AddSeconds(0.025);
  EXPECT_EQ(time.ToIso(local), "2027-02-28T22:00:00.025-03:30");
  for (const char* text : {"2027-02-28T22:00:00.025-03:30", "2027-03-01T01:30:00.025Z", "2027-02-28T22:00:00.025",
                           "2027-03-01T03:30:00.025000099+02:00"}) {
    EXPECT_EQ(DateTime::ParseIso(text, local), time) << text;
  }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime::Min().AddSeconds(-1).ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::Max().AddDays(1e300).ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(DateTime::Max() - TimeSpan::FromDays(INFINITY), DateTime::Min());
  // NaN moves the time nowhere, while an infinite span runs to the end of the calendar.
  EXPECT_EQ(DateTime::Max().AddHours(NAN), DateTime::Max());
  // The calendar holds 3,652,059 days, and Max lies just short of their end, so the whole days
  // between the ends are one fewer.
  EXPECT_EQ((DateTime::Min() - DateTime::Max()).Days(), -3'652'058);
  EXPECT_EQ(TimeSpan::FromDays(-1e300) - TimeSpan::FromDays(1e300), TimeSpan::FromDays(-1e300));
}

}  // namespace
}  // namespace plumopal
