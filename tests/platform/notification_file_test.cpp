/*
 * Covers the scheduler that keeps pending notifications in a JSON file. Sending, cancelling and
 * taking due ones each rewrite the file, and opening a new scheduler on the same folder stands for
 * a later run of the game. The tests compare the list in memory with the file on disk, including
 * files that are damaged or whose ids have run to the largest int.
 */
#include "platform/notification_file.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/disk_folder.h"
#include "support/temp_folder.h"

namespace plumopal::test {
namespace {

namespace fs = std::filesystem;
using platform::Notification;
using platform::NotificationFile;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

DateTime At(int day, int hour, int minute = 0) { return *DateTime::FromParts(2027, 3, day, hour, minute); }

// The icons are set so that tests can tell what stays in memory from what reaches the file, which
// holds no icons.
Notification Named(const std::string& title, DateTime time) {
  return {.title = title, .text = title + " text", .time = time, .smallIcon = "icon_0", .largeIcon = "icon_1"};
}

class NotificationFileTest : public ::testing::Test {
 protected:
  /// A scheduler on the folder as it is now, with the channel "Plumo" registered.
  NotificationFile& Open() {
    // Destroys the previous scheduler and builds one that reads the file again. References
    // returned by earlier calls must not be used as the old scheduler after this.
    scheduler.emplace(folder);
    scheduler->RegisterChannel({.id = "Plumo", .name = "Default Channel"});
    return *scheduler;
  }

  // Parses what is on disk, so a change that was kept only in memory is noticed.
  nlohmann::json File() const { return nlohmann::json::parse(temp.Read(NotificationFile::kFileName)); }

  // Declared in order of use: the folder needs the path, and the scheduler needs the folder.
  TempFolder temp;
  platform::DiskFolder folder{temp.Path()};
  std::optional<NotificationFile> scheduler;
};

TEST_F(NotificationFileTest, KeepsWhatIsScheduledInTheFileForTheOwnerAlone) {
  NotificationFile& first = Open();
  EXPECT_EQ(first.Send(Named("hungry", At(1, 14, 10)), "Plumo"), 1);
  EXPECT_EQ(first.Send(Named("sad", At(1, 15)), "Plumo"), 2);
  EXPECT_EQ(File(), nlohmann::json::parse(R"([
      {"id": 1, "title": "hungry", "text": "hungry text", "time": "2027-03-01 14:10:00"},
      {"id": 2, "title": "sad", "text": "sad text", "time": "2027-03-01 15:00:00"}])"));
  // The mode must match exactly; any right for the group or others fails the check.
  EXPECT_EQ(fs::status(temp.Path() / NotificationFile::kFileName).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // A later run finds them, and gives no id twice.
  NotificationFile& second = Open();
  ASSERT_THAT(second.Pending(),
              ElementsAre(Field(&NotificationFile::Entry::id, 1), Field(&NotificationFile::Entry::id, 2)));
  EXPECT_EQ(second.Pending()[1].notification.text, "sad text");
  EXPECT_EQ(second.Pending()[1].notification.time, At(1, 15));
  EXPECT_EQ(second.Send(Named("toilet", At(1, 19)), "Plumo"), 3);

  second.Cancel(1);
  // An id that is not pending changes nothing.
  second.Cancel(42);
  EXPECT_EQ(File().size(), 2);
  EXPECT_EQ(File()[0]["title"], "sad");
  second.CancelAll();
  // An empty list is written as an empty array; the file is not deleted.
  EXPECT_EQ(File(), nlohmann::json::array());
}

TEST_F(NotificationFileTest, SchedulesNothingOnAChannelThatWasNeverRegistered) {
  EXPECT_EQ(Open().Send(Named("hungry", At(1, 14)), "Other"), NotificationFile::kNone);
  EXPECT_THAT(scheduler->Pending(), IsEmpty());
  // A refused notification does not even create the file.
  EXPECT_FALSE(folder.Exists(NotificationFile::kFileName));
}

TEST_F(NotificationFileTest, SetsADamagedFileAsideAndStartsEmpty) {
  // One bad entry condemns the whole list. Cut to 32 bits, 18446744073709551615 (2^64 - 1) becomes
  // -1, and 4294967297 (2^32 + 1) becomes 1, so ids need a range check before they are narrowed.
  for (const char* damaged :
       {"[{", "{}", R"([{"id": 1, "title": "a", "text": "b"}])",
        R"([{"id": 1, "title": "a", "text": "b", "time": "tomorrow"}])",
        R"([{"id": "1", "title": "a", "text": "b", "time": "2027-03-01 10:00:00"}])",
        // Ids that no int holds. They were cut to another id: -1, a second 1, or one that made the next run set the
        // whole list aside. The last is as the fuzzer found it.
        R"([{"id": 18446744073709551615, "title": "a", "text": "b", "time": "2027-03-01 10:00:00"}])",
        R"([{"id": 4294967297, "title": "a", "text": "b", "time": "2027-03-01 10:00:00"}])",
        R"([
{
    "id": 15555555555,
    "title": "Plumo is -0`ungry",
    "texd": 1,
    "title": "Plumo ieventsngry",
    "text": "Come back,",    "t": "Come back,",    "time": "2027-03-02 00:00:00"
  }
])"}) {
    SCOPED_TRACE(damaged);
    temp.Write(NotificationFile::kFileName, damaged);
    EXPECT_THAT(Open().Pending(), IsEmpty());
    // The text is kept byte for byte under the other name, replacing what the previous round left
    // there.
    EXPECT_EQ(temp.Read("notifications.json.damaged"), damaged);
    EXPECT_FALSE(folder.Exists(NotificationFile::kFileName));
    // The scheduler stays usable after the damage, and its ids begin at 1 again.
    EXPECT_EQ(scheduler->Send(Named("hungry", At(1, 14)), "Plumo"), 1);
    EXPECT_EQ(File().size(), 1);
  }
}

TEST_F(NotificationFileTest, AfterTheLargestIdCountsAgainFromOnePastThePendingOnes) {
  temp.Write(NotificationFile::kFileName, R"([
      {"id": 1, "title": "a", "text": "b", "time": "2027-03-01 10:00:00"},
      {"id": 2147483646, "title": "a", "text": "b", "time": "2027-03-01 10:00:00"}])");
  NotificationFile& pending = Open();
  // One past 2147483646 is the largest int, so the next id cannot be found by adding one.
  EXPECT_EQ(pending.Send(Named("hungry", At(1, 14)), "Plumo"), 2147483647);
  // Counting starts over at 1, which is pending, so 2 is the first free id.
  EXPECT_EQ(pending.Send(Named("sad", At(1, 15)), "Plumo"), 2);
  // A file holding the largest id has to load again without being taken for damaged.
  EXPECT_EQ(Open().Pending().size(), 4);
  EXPECT_FALSE(folder.Exists("notifications.json.damaged"));
}

TEST_F(NotificationFileTest, HandsOverEachDueOneOnceAndDropsItFromTheFile) {
  NotificationFile& pending = Open();
  // Sent out of time order, so ids 1, 2 and 3 run from the latest to the earliest.
  std::ignore = pending.Send(Named("later", At(2, 10)), "Plumo");
  std::ignore = pending.Send(Named("soon", At(1, 11)), "Plumo");
  std::ignore = pending.Send(Named("now", At(1, 10)), "Plumo");
  EXPECT_EQ(pending.NextTime(), At(1, 10));

  EXPECT_THAT(pending.TakeDue(At(1, 9)), IsEmpty());
  // The bound is inclusive: the one for exactly 11:00 is due. The result keeps the order of
  // sending, so id 2 at 11:00 comes before id 3 at 10:00.
  const std::vector<NotificationFile::Entry> due = pending.TakeDue(At(1, 11));
  ASSERT_THAT(due, ElementsAre(Field(&NotificationFile::Entry::id, 2), Field(&NotificationFile::Entry::id, 3)));
  // Known because the same scheduler still holds it; the file does not store icons.
  EXPECT_EQ(due[0].notification.largeIcon, "icon_1");
  EXPECT_THAT(pending.TakeDue(At(1, 11)), IsEmpty());
  EXPECT_EQ(pending.NextTime(), At(2, 10));
  EXPECT_EQ(File().size(), 1);
  EXPECT_EQ(File()[0]["title"], "later");
}

}  // namespace
}  // namespace plumopal::test
