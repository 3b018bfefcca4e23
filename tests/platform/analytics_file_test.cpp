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
  for (int i = 0; i < 40; ++i) service.ReportEvent(std::string(10'000, 'e'), {{"n", i}});

  const std::string text = temp.Read("analytics-1.jsonl");
  EXPECT_LE(text.size(), platform::AnalyticsFile::kMaxBytes);
  EXPECT_TRUE(text.starts_with(R"({"event":)"));
  EXPECT_TRUE(text.ends_with("{\"n\":39}}\n"));
}

}  // namespace
}  // namespace plumopal::test
