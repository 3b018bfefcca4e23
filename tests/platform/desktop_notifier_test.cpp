/*
 * Runs the desktop notifier with no notification service to reach, on a clock the test moves by
 * hand. The scheduler holds the pending notifications, and the notifier asks it what is due at the
 * clock's time and tells its caller how long to sleep.
 */
#include "platform/desktop/desktop_notifier.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/desktop/disk_folder.h"
#include "platform/headless/headless_clock.h"
#include "platform/notification_file.h"
#include "support/temp_folder.h"

namespace plumopal::test {
namespace {

using namespace std::chrono_literals;

/// No desktop session to talk to, so that the notifier finds no notification service at once.
class NoSessionBus {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv need not survive a
  // change of the variable.
  NoSessionBus() : _saved(std::getenv(kName) ? std::getenv(kName) : "") { setenv(kName, "unix:path=/nonexistent", 1); }
  ~NoSessionBus() { _saved.empty() ? unsetenv(kName) : setenv(kName, _saved.c_str(), 1); }

 private:
  static constexpr char kName[] = "DBUS_SESSION_BUS_ADDRESS";
  std::string _saved;
};

TEST(DesktopNotifierTest, WithoutANotificationServiceDropsEachDueOneAndWakesForTheNext) {
  // Declared first, so the address is replaced before the notifier exists and put back only after
  // it is gone.
  const NoSessionBus noBus;
  const TempFolder temp;
  platform::DiskFolder folder(temp.Path());
  platform::DiskFolder assets(temp.Path());
  const DateTime start = *DateTime::FromParts(2027, 3, 1, 10);
  platform::HeadlessClock clock(start);
  platform::NotificationFile scheduler(folder);
  scheduler.RegisterChannel({.id = "Plumo"});
  platform::DesktopNotifier notifier(scheduler, clock, assets);
  // One minute is the longest wait handed out, even with nothing scheduled.
  EXPECT_EQ(notifier.UntilNextDue(), 1min);

  std::ignore = scheduler.Send({.title = "soon", .time = start.AddSeconds(20.5), .largeIcon = "icon_1"}, "Plumo");
  std::ignore = scheduler.Send({.title = "later", .time = start.AddHours(3)}, "Plumo");
  EXPECT_EQ(notifier.UntilNextDue(), 20500ms);
  // Nothing is due yet, so both stay pending.
  notifier.ShowDue();
  EXPECT_EQ(scheduler.Pending().size(), 2u);

  // Now 9.5 seconds past the first one. The wait stops at zero and does not turn negative.
  clock.Advance(30);
  EXPECT_EQ(notifier.UntilNextDue(), 0ms);
  // The due one leaves the list although no service could show it, so it is not tried again on
  // each wake.
  notifier.ShowDue();
  ASSERT_EQ(scheduler.Pending().size(), 1u);
  EXPECT_EQ(scheduler.Pending()[0].notification.title, "later");
  // Nearly three hours remain, which the one-minute limit cuts short.
  EXPECT_EQ(notifier.UntilNextDue(), 1min);
}

}  // namespace
}  // namespace plumopal::test
