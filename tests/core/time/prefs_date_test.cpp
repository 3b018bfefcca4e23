/*
 * Stores texts in the preferences and checks which date each is read as.
 */
#include "engine/system/prefs.h"
#include "core/time/prefs_date_time_wrapper.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

class PrefsDateTest : public EngineTest {};

TEST_F(PrefsDateTest, ReadsMonthFirstThenDayFirstThenFallsBackToNow) {
  // The first text fits both orders and is read as 1 February; 20 cannot be a month, so the second
  // is day first.
  const std::pair<const char*, DateTime> cases[] = {
      {"02/01/2027 09:05:07", *DateTime::FromParts(2027, 2, 1, 9, 5, 7)},
      {"20.12.2026 07:04:52", *DateTime::FromParts(2026, 12, 20, 7, 4, 52)},
      {"yesterday", options.start},
      {"", options.start},
  };
  for (const auto& [text, date] : cases) {
    Prefs().SetString("date", text);
    EXPECT_EQ(PrefsDateTimeWrapper::GetDateTime("date"), date) << text;
  }
}

}  // namespace
}  // namespace plumopal::test
