/*
 * Exercises file access confined to one root folder, on a real temporary directory. Writes go
 * through Replace, Append or a replacement that becomes visible at Commit, and the tests check
 * what is on disk after each. Failure is provoked with a file size limit, with a child process
 * killed at successive system calls, and with paths that try to leave the root.
 */
#include "platform/desktop/disk_folder.h"

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace plumopal::platform {
namespace {

using namespace std::string_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;

// The folder is built from the temporary path, so temp has to be declared before it.
class DiskFolderTest : public testing::Test {
 protected:
  test::LogCapture log;
  test::TempFolder temp;
  DiskFolder folder{temp.Path()};
};

TEST_F(DiskFolderTest, ReadsWhatWasWrittenAndListsAtAnyDepth) {
  temp.Write("sounds/pet/purr.ogg", "purr");
  // The s suffix keeps the zero byte inside the text; with the appended "c" the file holds 4
  // bytes.
  ASSERT_TRUE(folder.Replace("save", "a\0b"s));
  ASSERT_TRUE(folder.Append("save", "c"));
  // Appending nothing still creates the file.
  ASSERT_TRUE(folder.Append("empty", ""));

  EXPECT_EQ(folder.Read("save"), "a\0bc"s);
  EXPECT_EQ(folder.SizeOf("save"), 4u);
  EXPECT_EQ(folder.Read("empty"), "");
  EXPECT_EQ(folder.Read("sounds"), std::nullopt);
  EXPECT_THAT(folder.List("sounds"), ElementsAre("sounds/pet/purr.ogg"));
  EXPECT_THAT(folder.List("missing"), ElementsAre());
  EXPECT_TRUE(folder.Remove("save"));
  EXPECT_THAT(folder.List(""), ElementsAre("empty", "sounds/pet/purr.ogg"));
}

TEST_F(DiskFolderTest, NoPathLeavesTheRoot) {
  temp.Write("secret", "kept");
  temp.Write("root/inner/file", "");
  std::filesystem::create_symlink(temp.Path() / "secret", temp.Path() / "root/link");
  std::filesystem::create_symlink(temp.Path(), temp.Path() / "root/out");
  DiskFolder root(temp.Path() / "root");

  // Covers climbing with "..", an absolute path, a link to a file and a link to a folder. The path
  // with a zero byte would name the existing inner/file if it were cut there, and the empty one
  // names no file below the root.
  for (const std::string& path : {"../secret"s, "inner/../../secret"s, (temp.Path() / "secret").string(), "link"s,
                                  "out/secret"s, "inner/file\0.png"s, ""s}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(root.Read(path));
    EXPECT_FALSE(root.Replace(path, "changed"));
    EXPECT_FALSE(root.Append(path, "changed"));
    EXPECT_FALSE(root.SetAside(path));
    // The result is left open here; the checks after the loop show that nothing was deleted.
    root.Remove(path);
  }
  EXPECT_EQ(temp.Read("secret"), "kept");
  EXPECT_THAT(root.List(".."), ElementsAre());
  EXPECT_THAT(root.List(""), ElementsAre("inner/file"));
}

TEST_F(DiskFolderTest, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
  temp.Write("save", "old");
  {
    // "more than fits" has 14 bytes, so neither call can finish within 10. The append may get some
    // bytes in behind "old", and those have to be taken back.
    const test::FileSizeLimit limit(10);
    EXPECT_FALSE(folder.Append("save", "more than fits"));
    const auto file = folder.BeginReplace("save", FileAccess::Everyone);
    EXPECT_FALSE(file->Write("more than fits"));
    // A replacement with a failed write must refuse to commit, or a cut file would take the old
    // one's place.
    EXPECT_FALSE(file->Commit());
  }
  EXPECT_EQ(temp.Read("save"), "old");
  EXPECT_THAT(temp.Names(), ElementsAre("save"));
  // Three calls fail but two problems are logged.
  EXPECT_THAT(log.Problems(), SizeIs(2));
}

TEST_F(DiskFolderTest, AKillAtAnySystemCallLeavesTheOldOrTheNewFile) {
  const auto save = [this] { (void)folder.Replace("save", "new"); };
  // Doubles as a probe for whether tracing works here at all.
  if (!test::KillAtSystemCall(0, save)) GTEST_SKIP() << "this system does not let a process trace its child";

  bool sawLeftover = false;
  temp.Write("save", "old");
  // Each round kills the save one stop later. The loop ends when the save runs through before its
  // stop is reached, which is why the file holds "new" afterwards.
  for (int stop = 0; test::KillAtSystemCall(stop, save); ++stop) {
    ASSERT_THAT(temp.Read("save"), AnyOf("old", "new")) << "killed at stop " << stop;
    sawLeftover |= temp.Names().size() > 1;
    // Stands for the next start of the game, which clears away what the killed save left half
    // done.
    PrepareDataFolder(temp.Path());
    ASSERT_THAT(temp.Names(), ElementsAre("save"));
    temp.Write("save", "old");
  }
  // Without one leftover seen, the clean-up checks in the loop would have proved nothing.
  EXPECT_TRUE(sawLeftover);
  EXPECT_EQ(temp.Read("save"), "new");
}

TEST_F(DiskFolderTest, ASecondGameStartingLeavesARunningDownloadAlone) {
  const auto download = folder.BeginReplace("s1e1.mp4", FileAccess::Everyone);
  ASSERT_TRUE(download->Write("video"));
  // The clean-up has to tell the unfinished file of a live writer from that of a dead one, or the
  // commit below would fail.
  PrepareDataFolder(temp.Path());
  EXPECT_THAT(folder.List(""), ElementsAre());

  EXPECT_TRUE(download->Commit());
  EXPECT_EQ(temp.Read("s1e1.mp4"), "video");
}

}  // namespace
}  // namespace plumopal::platform
