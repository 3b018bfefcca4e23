/*
 * Checks three small helpers without an engine: a clamped observable value, a minutes-and-seconds
 * text and the recognition of the two extreme dates.
 */
#include <vector>

#include <gmock/gmock.h>

#include "core/time/date_time_extension.h"
#include "core/util/reactive_range.h"
#include "core/util/some_tools.h"

namespace plumopal {
namespace {

TEST(ReactiveRangeTest, ClampsAllButItsStartAndTellsOfEachArrivalAtABound) {
  ReactiveRange range(0, 100, 150);
  Lifetime listening;
  std::vector<float> values;
  int timesFull = 0;
  range.RxValue().Subscribe(listening, [&values](float value) { values.push_back(value); });
  range.RxMaxValue(listening, [&timesFull] { ++timesFull; });
  for (const float step : {-30, 10, -500, 101}) range.Increase(step);
  // Subscribing gives 150 at once. Then 150 - 30 = 120 becomes 100, the step of 10 changes nothing
  // and is not told, -500 gives 0 and 101 gives 100.
  EXPECT_THAT(values, testing::ElementsAre(150, 100, 0, 100));
  EXPECT_EQ(timesFull, 2);
}

TEST(SomeToolsTest, SecondsReadAsMinutesAndSeconds) {
  // Minutes run on past 59, without hours: 6005 = 100 * 60 + 5. Zero gives text only with the flag
  // set.
  const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""}, {75, "01:15"}, {600, "10:00"}, {6005, "100:05"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SomeTools::SecondsToTimeString(seconds, false), text);
  EXPECT_EQ(SomeTools::SecondsToTimeString(0, true), "00:00");
}

TEST(DateTimeExtensionTest, NeverAndNotSetAreRecognisedWithinThreeSeconds) {
  for (const int seconds : {0, 2, 3}) {
    EXPECT_EQ(DateTimeExtension::IsMinDateTime(DateTime::Min().AddSeconds(seconds)), seconds < 3);
    EXPECT_EQ(DateTimeExtension::IsMaxDateTime(DateTime::Max().AddSeconds(-seconds)), seconds < 3);
  }
}

}  // namespace
}  // namespace plumopal
