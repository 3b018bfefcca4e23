/*
 * Reads and writes dates as text. Both parsers run one Scanner over the text, and the helpers for
 * date, time and zone take it by reference, so each goes on where the one before it stopped. A
 * mismatch does not stop the reading: the Scanner remembers it, and the parsers ask MatchedAll at
 * the end, which also refuses left-over text. An empty result from DateTime::FromParts is passed
 * on.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "platform/date_time.h"

namespace plumopal {
namespace {

constexpr int kFractionDigits = 7;

/// Reads a text from the left. The first mismatch spoils the whole reading.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool MatchedAll() const { return _matched && _rest.empty(); }

  bool Skip(char wanted) {
    if (!_rest.starts_with(wanted)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char wanted) { _matched &= Skip(wanted); }

  int Number(int fewestDigits, int mostDigits) {
    int value = 0;
    int digits = 0;
    // Stops at mostDigits even when more digits follow: with a range of 1 to 2, "123" gives 12,
    // and the 3 is left to fail the next Expect or MatchedAll.
    for (; digits < mostDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
    _matched &= digits >= fewestDigits;
    return value;
  }

  int NumberAfter(char separator, int fewestDigits, int mostDigits) {
    Expect(separator);
    return Number(fewestDigits, mostDigits);
  }

  /// The digits after a decimal point; those finer than a tick are dropped.
  TimeSpan Fraction() {
    _matched &= AtDigit();
    std::int64_t ticks = 0;
    // At ten million ticks a second, "25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000. From the
    // eighth digit on, worth is 0, so digits are taken but add nothing.
    for (std::int64_t worth = TimeSpan::kTicksPerSecond / 10; AtDigit(); worth /= 10) ticks += worth * TakeDigit();
    return TimeSpan::FromTicks(ticks);
  }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
  bool _matched = true;
};

std::optional<DateTime> MonthFirstDate(Scanner& text, int fewestDigits) {
  // Month and day go into variables first, because the language does not fix the order in which
  // arguments are evaluated, and each reading moves the scanner.
  const int month = text.Number(fewestDigits, 2);
  const int day = text.NumberAfter('/', fewestDigits, 2);
  return DateTime::FromParts(text.NumberAfter('/', 4, 4), month, day);
}

std::optional<DateTime> YearFirstDate(Scanner& text) {
  const int year = text.Number(4, 4);
  const int month = text.NumberAfter('-', 2, 2);
  return DateTime::FromParts(year, month, text.NumberAfter('-', 2, 2));
}

std::optional<DateTime> WithTime(std::optional<DateTime> date, char separator, Scanner& text) {
  if (!date) return std::nullopt;
  const int hour = text.NumberAfter(separator, 2, 2);
  const int minute = text.NumberAfter(':', 2, 2);
  return DateTime::FromParts(date->Year(), date->Month(), date->Day(), hour, minute, text.NumberAfter(':', 2, 2));
}

/// How far the zone that the text names lies ahead of UTC; `local` when it names none.
std::optional<TimeSpan> Zone(Scanner& text, TimeSpan local) {
  if (text.Skip('Z')) return TimeSpan();
  const bool behind = text.Skip('-');
  if (!behind && !text.Skip('+')) return local;
  const int hours = text.Number(2, 2);
  const int minutes = text.NumberAfter(':', 2, 2);
  if (hours > 23 || minutes > 59) return std::nullopt;
  const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
  return behind ? -offset : offset;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, DateFormat format) {
  Scanner scanner(text);
  std::optional<DateTime> time;
  switch (format) {
    case DateFormat::General: time = WithTime(MonthFirstDate(scanner, 2), ' ', scanner); break;
    case DateFormat::ShortDate: time = MonthFirstDate(scanner, 1); break;
    case DateFormat::Sortable: time = WithTime(YearFirstDate(scanner), ' ', scanner); break;
  }
  // A text with a trailing space can yield a time and is still refused here.
  return scanner.MatchedAll() ? time : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, TimeSpan utcOffset) {
  Scanner scanner(text);
  const std::optional<DateTime> time = WithTime(YearFirstDate(scanner), 'T', scanner);
  const TimeSpan fraction = scanner.Skip('.') ? scanner.Fraction() : TimeSpan();
  const std::optional<TimeSpan> zone = Zone(scanner, utcOffset);
  if (!time || !zone || !scanner.MatchedAll()) return std::nullopt;
  // With utcOffset at +05:00, "12:00:00+02:00" becomes 12 + 5 - 2 = 15:00. Without a zone in the
  // text, *zone equals utcOffset and the two cancel out.
  return *time + (fraction + utcOffset - *zone);
}

std::string DateTime::ToString(DateFormat format) const {
  if (format == DateFormat::ShortDate) return fmt::format("{}/{}/{:04}", Month(), Day(), Year());
  const std::string date = format == DateFormat::General ? fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year())
                                                         : fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
  return fmt::format("{} {:02}:{:02}:{:02}", date, Hour(), Minute(), Second());
}

std::string DateTime::ToIso(TimeSpan utcOffset) const {
  std::string text = ToString(DateFormat::Sortable);
  text[text.find(' ')] = 'T';
  // At seven digits, 2,500,000 ticks are padded to ".2500000" and cut to ".25". A zero fraction is
  // left out, since the cut would leave a bare point.
  if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  // The sign comes from the whole offset, because one of minus thirty minutes has no hours to
  // carry it. UTC comes out as +00:00, not Z.
  return fmt::format("{}{}{:02}:{:02}", text, utcOffset < TimeSpan() ? '-' : '+', std::abs(utcOffset.Hours()),
                     std::abs(utcOffset.Minutes()));
}

}  // namespace plumopal
