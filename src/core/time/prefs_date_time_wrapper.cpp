/*
 * Keeps dates as text in the preferences, and reads them month first before trying day first.
 */
#include "core/time/prefs_date_time_wrapper.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/system/prefs.h"

namespace plumopal::PrefsDateTimeWrapper {
namespace {

/// Reads "dd/MM/yyyy HH:mm:ss", also with dots between the parts of the date.
std::optional<DateTime> ParseDayFirst(std::string text) {
  constexpr std::size_t kPartLength = std::string_view("dd/").size();
  if (text.size() < 2 * kPartLength) return std::nullopt;
  std::ranges::replace(text, '.', '/');
  // Swaps the first two three-character parts: "25/12/2024" becomes "12/25/2024". The length check
  // above keeps the iterators within the text.
  std::rotate(text.begin(), text.begin() + kPartLength, text.begin() + 2 * kPartLength);
  return DateTime::Parse(text, DateFormat::General);
}

}  // namespace

void SetDateTime(std::string_view key, DateTime time) { Prefs().SetString(key, time.ToString()); }

void SetNowDateTime(std::string_view key) { SetDateTime(key, Application::Now()); }

DateTime GetDateTime(std::string_view key, DateTime fallback) {
  const std::string text = Prefs().GetString(key);
  // This order settles ambiguous texts: "03/04/2024" is the 4th of March, and only a text that
  // fails here is tried day first.
  if (const auto time = DateTime::Parse(text, DateFormat::General)) return *time;
  return ParseDayFirst(text).value_or(fallback);
}

}  // namespace plumopal::PrefsDateTimeWrapper
