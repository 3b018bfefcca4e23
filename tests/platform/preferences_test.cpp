/*
 * Checks the key and value store kept in prefs.json. Setters change values in memory, a flush
 * writes them, and a second store on the same folder shows what a later run would see. Further
 * tests cover values JSON has no form for, damaged files, failed writes and changes that may wait.
 */
#include "platform/preferences.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/desktop/disk_folder.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::SizeIs;

class PreferencesTest : public testing::Test {
 protected:
  test::TempFolder temp;
  DiskFolder folder{temp.Path()};
};

TEST_F(PreferencesTest, ValuesKeepTheirKindsFromRunToRun) {
  Preferences first(folder);
  first.SetInt("score", std::numeric_limits<int>::min());
  first.SetFloat("joy", 0.1f);
  // A whole number set as a float must stay a float in the file; read as an int it yields the
  // fallback 7.
  first.SetFloat("whole", 50);
  first.SetString("name", "Plümo \"1\"");
  first.SetInt("gone", 1);
  first.DeleteKey("gone");
  ASSERT_TRUE(first.Flush());

  const Preferences second(folder);
  EXPECT_EQ(second.GetInt("score"), std::numeric_limits<int>::min());
  EXPECT_EQ(second.GetFloat("joy"), 0.1f);
  EXPECT_EQ(second.GetString("name"), "Plümo \"1\"");
  EXPECT_EQ(second.GetInt("whole", 7), 7);
  EXPECT_FALSE(second.HasKey("gone"));
  EXPECT_EQ(fs::status(temp.Path() / "prefs.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, ValuesThatJsonCannotHoldDoNotSpoilTheFile) {
  Preferences first(folder);
  // NaN is stored as 0 and an infinity as the nearest finite float. The fallback of 1 below is not
  // returned, which shows that the key was kept.
  first.SetFloat("nan", NAN);
  first.SetFloat("endless", -INFINITY);
  first.SetString("text", "a\xff");
  // A byte that is no UTF-8 can sit in a key as well and must not make the flush fail.
  first.SetInt("key\xff", 1);
  ASSERT_TRUE(first.Flush());

  const Preferences second(folder);
  EXPECT_EQ(second.GetFloat("nan", 1), 0);
  EXPECT_EQ(second.GetFloat("endless"), std::numeric_limits<float>::lowest());
  EXPECT_EQ(second.GetString("text"), "a\uFFFD");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithOneLogLine) {
  // 200,000 nested arrays would exhaust the stack of a reader that calls itself for each level.
  const std::string deep = R"({"a": 1, "b": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  // Several texts hold a good value for "a" before the damage. It is dropped with the rest, so a
  // file is taken whole or not at all.
  for (const std::string text :
       {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": null})", "{\"a\": \"\xff\"}", R"({"a": 1e999})", deep.c_str()}) {
    SCOPED_TRACE(text.substr(0, 20));
    temp.Write("prefs.json", text);
    // A new capture each round, so the count covers this file alone.
    const test::LogCapture log;
    EXPECT_FALSE(Preferences(folder).HasKey("a"));
    EXPECT_THAT(log.Problems(), SizeIs(1));
    EXPECT_THAT(temp.Names(), ElementsAre("prefs.json.damaged"));
    // Compared inside EXPECT_TRUE, so a failure does not print the 400,000 brackets.
    EXPECT_TRUE(temp.Read("prefs.json.damaged") == text);
  }
}

TEST_F(PreferencesTest, OnlyChangesAreWrittenAndAFailedWriteIsTriedAgain) {
  const test::LogCapture log;
  temp.Write("prefs.json", R"({"a": 1})");
  Preferences preferences(folder);
  {
    const test::FileSizeLimit limit(0);
    // The same value again is no change. The flush has nothing to write and succeeds although not
    // one byte would fit.
    preferences.SetInt("a", 1);
    EXPECT_TRUE(preferences.Flush());
    preferences.SetInt("a", 2);
    EXPECT_FALSE(preferences.Flush());
  }
  EXPECT_EQ(Preferences(folder).GetInt("a"), 1);
  // The failed change is still marked as unsaved, so flushing again is enough without setting it
  // anew.
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Preferences(folder).GetInt("a"), 2);
}

TEST_F(PreferencesTest, AChangeThatCanWaitGoesWithTheNextUrgentChangeOrFullFlush) {
  Preferences preferences(folder);
  preferences.SetInt("best", 5, Urgency::CanWait);
  // Succeeds without writing, as the only change can wait.
  EXPECT_TRUE(preferences.FlushUrgent());
  EXPECT_FALSE(Preferences(folder).HasKey("best"));

  preferences.SetInt("coins", 1);
  // A change is urgent unless marked otherwise. The file is written as a whole, so the waiting
  // "best" goes along with "coins".
  EXPECT_TRUE(preferences.FlushUrgent());
  EXPECT_EQ(Preferences(folder).GetInt("best"), 5);

  preferences.SetInt("best", 6, Urgency::CanWait);
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Preferences(folder).GetInt("best"), 6);
}

}  // namespace
}  // namespace plumopal::platform
