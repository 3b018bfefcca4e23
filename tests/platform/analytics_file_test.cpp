/*
 * Checks what the analytics file holds after it has grown too long or was left with a torn last
 * line, by reading it back from a temporary folder.
 */
#include "platform/desktop/analytics_file.h"

#include <gtest/gtest.h>

#include "platform/desktop/disk_folder.h"
#include "support/temp_folder.h"

namespace plumopal::test {
namespace {

TEST(AnalyticsFileTest, AFullFileKeepsItsNewestWholeLines) {
  const TempFolder temp;
  platform::DiskFolder folder(temp.Path());
  platform::AnalyticsFile service(folder, 1);
  // Forty reports of a little over 10'000 bytes each; the running number shows that the last one
  // is kept.
  for (int i = 0; i < 40; ++i) service.ReportEvent(std::string(10'000, 'e'), {{"n", i}});

  const std::string text = temp.Read("analytics-1.jsonl");
  EXPECT_LE(text.size(), platform::AnalyticsFile::kMaxBytes);
  EXPECT_TRUE(text.starts_with(R"({"event":)"));
  EXPECT_TRUE(text.ends_with("{\"n\":39}}\n"));
}

TEST(AnalyticsFileTest, AHalfWrittenLastLineIsCutBeforeTheNextReport) {
  for (const std::string torn : {R"({"event":"feed"})"
                                 "\n"
                                 R"({"eve)",
                                 R"({"eve)"}) {
    SCOPED_TRACE(torn);
    const TempFolder temp;
    temp.Write("analytics-2.jsonl", torn);
    platform::DiskFolder folder(temp.Path());
    platform::AnalyticsFile service(folder, 2);
    service.ReportEvent("wash", {});

    // Keeps all up to the last line break: 17 bytes in the first case. Without a break rfind gives
    // npos, and npos + 1 wraps to 0, so nothing is kept.
    const std::string kept = torn.substr(0, torn.rfind('\n') + 1);
    EXPECT_EQ(temp.Read("analytics-2.jsonl"), kept + R"({"event":"wash","parameters":{}})"
                                                     "\n");
  }
}

}  // namespace
}  // namespace plumopal::test
