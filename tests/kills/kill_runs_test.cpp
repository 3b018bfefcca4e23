/*
 * Checks RunKills from both sides. Small shell scripts stand in for the driver and leave the data
 * folder in one known state, so that each verdict can be told apart. The built driver then has to
 * survive random kills and a full disk with no fault at all. Each test, and each scripted case,
 * gets its own temporary folder, so no leftovers reach the next.
 */
#include "kill_runs.h"

#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/folder.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace plumopal::kills {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

KillOptions Options(const test::TempFolder& temp, std::filesystem::path driver) {
  // One run with a life far longer than the scripts need lets them end by themselves.
  return {.driver = std::move(driver), .dataFolder = temp.Path() / "data", .runs = 1, .longestLife = 600};
}

/// A stand-in for the driver that does `body` to the data folder, `$2`, and quits.
std::filesystem::path FakeDriver(const test::TempFolder& temp, const std::string& body) {
  // The script lies beside the data folder, not in it, so it is not among the files examined.
  const std::filesystem::path script = temp.Path() / "driver";
  std::ofstream(script) << "#!/bin/sh\ndata=$2\n" << body << "\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

TEST(KillRunsTest, TellsWhatAGameLeftInItsDataFolder) {
  const std::string coins = R"({"coins":5})";
  // The announcement carries the size and checksum of the very text the first case writes, so file
  // and promise match. Without it the same 11 bytes are a fault.
  const std::string saving = fmt::format("echo 'info: Saving pdata.json: {} bytes, checksum {:016x}' >&2", coins.size(),
                                         platform::Checksum(coins));
  struct Case {
    std::string body;
    std::string fault;  // empty: none
    int atPrevious = 0;
    // Counts unfinished last lines, which are no fault. One run starts the script twice, hence 2.
    // A broken line with another after it is a fault instead.
    int tornLines = 0;
  };
  const Case cases[] = {
      {.body = saving + "\nprintf '" + coins + "' > $data/pdata.json"},
      // The kill came between the announcement and the commit, in both starts.
      {.body = saving, .atPrevious = 2},
      {.body = "printf '{\"coins\":' > $data/pdata.json", .fault = "pdata.json does not parse"},
      {.body = "printf '" + coins + "' > $data/pdata.json", .fault = "pdata.json holds 11 bytes that no save"},
      {.body = "touch $data/pdata.json.damaged", .fault = "pdata.json.damaged was set aside"},
      {.body = "printf '{\"event\":1}\\n{\"ev' > $data/analytics-1.jsonl", .tornLines = 2},
      {.body = "printf '{\"ev\\n{\"event\":1}\\n' > $data/analytics-1.jsonl", .fault = "line at byte 0"},
      {.body = "exit 3", .fault = "ended with status 3"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.body);
    const test::TempFolder temp;
    const KillFigures figures = RunKills(Options(temp, FakeDriver(temp, each.body)));

    EXPECT_EQ(figures.runs, 1);
    EXPECT_EQ(figures.killed, 0);
    if (each.fault.empty()) {
      EXPECT_THAT(figures.faults, IsEmpty());
    } else {
      EXPECT_THAT(figures.faults, testing::Contains(HasSubstr(each.fault)));
    }
    EXPECT_EQ(figures.atPrevious, each.atPrevious);
    EXPECT_EQ(figures.tornLines, each.tornLines);
  }
}

TEST(KillRunsTest, KillsAtRandomMomentsLeaveEveryFileWhole) {
  const test::TempFolder temp;
  // Here the short life matters: all 20 runs must end by the kill, not by the driver quitting.
  KillOptions options = Options(temp, test::BuiltProgram("plumopal-drive"));
  options.runs = 20;
  options.longestLife = 2;
  options.fromFirstSave = true;
  const KillFigures figures = RunKills(options);

  EXPECT_THAT(figures.faults, IsEmpty()) << Describe(figures);
  EXPECT_EQ(figures.killed, 20);
  EXPECT_GT(figures.saves, 0);
  EXPECT_GT(figures.filesChecked, 20);
}

TEST(KillRunsTest, AFullDiskFailsSavesButLeavesEveryFileWhole) {
  const test::TempFolder temp;
  KillOptions options = Options(temp, test::BuiltProgram("plumopal-drive"));
  // Room for the profile and the inventory, but not for the preferences or the notifications.
  options.fullDiskBytes = 1600;
  options.playSeconds = 20;
  const KillFigures figures = RunKills(options);

  EXPECT_THAT(figures.faults, IsEmpty()) << Describe(figures);
  EXPECT_EQ(figures.killed, 0);
  EXPECT_GT(figures.failedWrites, 0);
  EXPECT_GT(figures.saves, 0);
  EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "pdata.json"));
}

}  // namespace
}  // namespace plumopal::kills
