/*
 * Follows notifications from the plan that NotificationManager builds to what the device's
 * scheduler holds. Start loads a small model with kRules, starts the core and adds the manager.
 * PlanAt then sets the clock and the need levels, has a plan built and returns it with each text
 * turned back into its key. Other tests send the plan directly or by way of GoToBackground, and
 * check when it is withdrawn, replaced or left empty.
 */
#include "services/notifications/notification_manager.h"

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "core/ui/localization.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "pet/needs/needs_manager.h"
#include "services/notifications/native_notification_wrapper.h"
#include "support/core_test.h"
#include "support/model_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;
using LocalizationUtil::Tr;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr char kGrowId[] = "GROW_TASK_TIMER_NOTIFICATION";

// Seconds per point: hunger 300, joy 600, the toilet 360 and tiredness 1200. Notifications come from 9:00 to 21:59,
// at least 30 minutes apart.
constexpr char kRules[] = R"(
  "needs": [
    {"type": "TOILET", "span": 360, "priority": 0},
    {"type": "HUNGRY", "span": 300, "priority": 1},
    {"type": "TIREDNESS", "span": 1200, "priority": 2},
    {"type": "JOY", "span": 600, "priority": 3},
    {"type": "WASH", "span": 1000, "priority": 4},
    {"type": "TEETH", "span": 1000, "priority": -3}
  ],
  "sleepNeedInc": 100,
  "notificationMinHour": 9,
  "notificationMaxHour": 21,
  "notificationMinInterval": 30)";

/// On the first of March 2027, or so many days later.
DateTime At(int hour, int minute = 0, int daysLater = 0) {
  return DateTime::FromParts(2027, 3, 1, hour, minute)->AddDays(daysLater);
}

/// A planned or scheduled notification, by the key of its text.
struct Planned {
  std::string key;
  DateTime time;

  bool operator==(const Planned&) const = default;
  // Lets a failed comparison show keys and times in place of raw bytes.
  friend void PrintTo(const Planned& planned, std::ostream* out) {
    *out << planned.key << " at " << planned.time.ToString(DateFormat::Sortable);
  }
};

// One reminder at the given hour for each listed day after the first of March, without those
// before firstDay. Reminders(10, 3) therefore starts on the fourth of March at 10:00.
std::vector<Planned> Reminders(int hour, int firstDay = 1) {
  std::vector<Planned> reminders;
  for (const int day : {1, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63}) {
    if (day >= firstDay) reminders.push_back({"notification_reminder", At(hour, 0, day)});
  }
  return reminders;
}

using Levels = std::map<ENeedType, float>;

class NotificationManagerTest : public CoreTest {
 protected:
  NotificationManagerTest() { SkipTutorial(); }

  void Start() {
    UseOwnAssets().Write("Model.json", SmallModel(kRules));
    StartCore();
    AddManager();
  }

  /// And runs its first frame.
  void AddManager() {
    Scene().AddChild("NotificationManager").Add<NotificationManager>();
    RunFrames();
  }

  static NotificationManager& Manager() { return NotificationManager::Instance(); }

  /// The plan built at that time with the needs at those levels.
  std::vector<Planned> PlanAt(DateTime now, const Levels& levels) {
    // The clock and the levels must be set before the plan is built, since its times follow from
    // both. A need missing from the map keeps the level it has.
    device->clock.SetNow(now);
    for (const auto& [type, level] : levels) NeedsManager::Need(type).Level.Set(level);
    Manager().GenerateNewNotifications();
    return Plan();
  }

  /// The plan's entries, each by the key of its text.
  static std::vector<Planned> Plan() {
    std::vector<Planned> plan;
    for (const NotificationManager::notificationDescription& entry : Manager().PlannedNotifications()) {
      // An entry with another title, such as a test notification, fails the test that reads the
      // plan this way.
      EXPECT_EQ(entry.Title, Tr("notification_title"));
      plan.push_back({KeyOf(entry.Text), entry.Time});
    }
    return plan;
  }

  /// What the scheduler holds, by title and text.
  std::vector<std::string> Scheduled() const {
    std::vector<std::string> scheduled;
    for (const platform::NotificationFile::Entry& entry : device->notifications.Pending()) {
      scheduled.push_back(fmt::format("{}: {} at {}", entry.notification.title, entry.notification.text,
                                      entry.notification.time.ToString(DateFormat::Sortable)));
    }
    return scheduled;
  }

  // Planned entries carry translated text, so the known keys are translated and compared until one
  // fits. A text without a match comes back as it is and shows up in the failed comparison.
  static std::string KeyOf(const std::string& text) {
    for (const char* key : {"notification_reminder", "notification_hungry", "notification_sleep", "notification_sad",
                            "notification_toilet", "notification_sleep_enough", "notification_plant_grew",
                            "notification_plant_attention", "notification_plant_selection_complete"}) {
      if (Tr(key) == text) return key;
    }
    return text;
  }
};

/// Hunger 50, joy 30, the toilet 90 and tiredness 80.
const Levels kExampleLevels{{HUNGRY, 50}, {JOY, 30}, {TOILET, 90}, {TIREDNESS, 80}};

TEST_F(NotificationManagerTest, PlansEachNeedForWhenItRunsOutAndTheRemindersOnTheirDays) {
  Start();
  // A need runs out after its level times its seconds per point. Hunger takes 50 * 300 s, or 4 h
  // 10 min, which gives 14:10. Joy takes 30 * 600 s, or 5 h, the toilet 90 * 360 s, or 9 h, and
  // tiredness 80 * 1200 s, or 26 h 40 min, which ends on the next day.
  std::vector<Planned> morning{{"notification_hungry", At(14, 10)},
                               {"notification_sad", At(15)},
                               {"notification_toilet", At(19)},
                               {"notification_reminder", At(10, 0, 1)},
                               {"notification_sleep", At(12, 40, 1)}};
  // The reminder of the first day is already in the list, between the toilet and sleep, because
  // the order of time is compared too. The rest start from day 3.
  for (const Planned& reminder : Reminders(10, 3)) morning.push_back(reminder);
  EXPECT_THAT(PlanAt(At(10), kExampleLevels), ElementsAreArray(morning));

  // In the evening the needs run out at night: they are moved to the next morning, spaced, and still too early.
  EXPECT_THAT(PlanAt(At(20), kExampleLevels), ElementsAreArray(Reminders(20)));
}

TEST_F(NotificationManagerTest, KeepsTheNightFreeAndTheNotificationsApart) {
  struct Case {
    const char* what;
    DateTime now;
    Levels levels;
    /// Only entries with these texts are compared.
    std::vector<std::string> keys;
    std::vector<Planned> expected;
  };
  // Joy at 26 runs out after 4 h 20 min, at 14:20, which is too close to hunger at 14:10.
  // Tiredness at 40.5 lasts 13 h 30 min and at 42 lasts 14 h, so both reach 23:30 from their
  // different starts. The times they are moved to, 22:00 and 21:30, each lie twelve hours after
  // the case's now.
  const Case cases[] = {
      {"ten minutes after another: half an hour after it",
       At(10),
       {{HUNGRY, 50}, {JOY, 26}, {TOILET, 90}, {TIREDNESS, 80}},
       {"notification_hungry", "notification_sad"},
       {{"notification_hungry", At(14, 10)}, {"notification_sad", At(14, 40)}}},
      {"already run out: a minute from now, and the next spaced after it",
       At(10),
       {{HUNGRY, 0}, {JOY, 0}, {TOILET, 90}, {TIREDNESS, 80}},
       {"notification_hungry", "notification_sad"},
       {{"notification_hungry", At(10, 1)}, {"notification_sad", At(10, 31)}}},
      {"23:30 from 10:00: moved to 22:00, which is night too",
       At(10),
       {{HUNGRY, 50}, {JOY, 30}, {TOILET, 90}, {TIREDNESS, 40.5f}},
       {"notification_sleep"},
       {}},
      {"23:30 from 9:30: moved to 21:30, which is kept",
       At(9, 30),
       {{HUNGRY, 50}, {JOY, 30}, {TOILET, 90}, {TIREDNESS, 42}},
       {"notification_sleep"},
       {{"notification_sleep", At(21, 30)}}},
  };
  // One start serves all the cases, as each call of PlanAt replaces the plan before it.
  Start();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<Planned> compared;
    for (const Planned& planned : PlanAt(each.now, each.levels)) {
      // Filtered after planning, so the entries left out have still had their part in the spacing.
      if (std::ranges::find(each.keys, planned.key) != each.keys.end()) compared.push_back(planned);
    }
    EXPECT_THAT(compared, ElementsAreArray(each.expected));
  }
}

TEST_F(NotificationManagerTest, WhileThePetSleepsSaysWhenItHasSleptEnough) {
  Start();
  NeedsManager::SetCanSleep(true);
  // 30 points of rest at 100 s each.
  std::vector<Planned> rested;
  for (const Planned& planned : PlanAt(At(10), {{HUNGRY, 90}, {JOY, 90}, {TOILET, 90}, {TIREDNESS, 70}})) {
    if (planned.key == "notification_sleep_enough") rested.push_back(planned);
  }
  // Tiredness at 70 is 30 points short of 100, and 30 * 100 s is 3000 s, or 50 minutes after
  // 10:00.
  EXPECT_THAT(rested, ElementsAreArray({Planned{"notification_sleep_enough", At(10, 50)}}));
}

TEST_F(NotificationManagerTest, HandsThePlanOverOncePerTripAndWithdrawsItOnReturn) {
  Start();
  // Nothing in this test asks for a plan; the manager has to make it while the game runs.
  RunSeconds(5.5);
  const std::size_t planned = Manager().PlannedNotifications().size();
  // There are 11 reminders, so a larger plan shows that needs are in it as well.
  ASSERT_GT(planned, 11u);
  GoToBackground();
  EXPECT_THAT(Scheduled(), SizeIs(planned));
  EXPECT_THAT(NativeNotificationWrapper::NotificationList(), SizeIs(planned));

  ComeBack(600);
  EXPECT_THAT(Scheduled(), IsEmpty());
  // The plan is there at once, for a second trip right away.
  EXPECT_THAT(Manager().PlannedNotifications(), SizeIs(planned));

  // Closing the game from the background schedules nothing twice.
  GoToBackground();
  Quit();
  EXPECT_THAT(Scheduled(), SizeIs(planned));
}

TEST_F(NotificationManagerTest, SwitchedOffPlansAndSchedulesNothingInThisRunOrTheNext) {
  Start();
  // Puts something into the scheduler first, so that switching off has something to withdraw.
  Manager().SendPlannedNotifications();
  ASSERT_THAT(Scheduled(), Not(IsEmpty()));

  NotificationManager::SetStatus(false);
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_THAT(Manager().PlannedNotifications(), IsEmpty());
  // The default of -1 tells a stored 0 from a value that was not stored.
  EXPECT_EQ(Prefs().GetInt("NotificationState", -1), 0);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Setting notification status to False")));

  // A grow notification set while the status is off must be dropped too, and not kept for the next
  // trip to the background.
  Manager().SetGrowNotification(true, At(13), kGrowId, "Harvest", "Hurry");
  RunSeconds(5.5);
  EXPECT_THAT(Manager().PlannedNotifications(), IsEmpty());
  GoToBackground();
  EXPECT_THAT(Scheduled(), IsEmpty());

  // The next run has to find the stored status by itself, as SetStatus is not called again.
  StartCoreAgain(60);
  AddManager();
  RunSeconds(5.5);
  EXPECT_FALSE(NotificationManager::GetStatus());
  EXPECT_THAT(Manager().PlannedNotifications(), IsEmpty());

  NotificationManager::SwitchStatus();
  EXPECT_EQ(Prefs().GetInt("NotificationState", -1), 1);
  // After switching on, the plan fills again as time passes, without a call to
  // GenerateNewNotifications.
  RunSeconds(5);
  EXPECT_THAT(Manager().PlannedNotifications(), Not(IsEmpty()));
}

TEST_F(NotificationManagerTest, TheGrowNotificationKeepsItsTimeAndReplacesTheEarlierOne) {
  Start();
  Manager().SetGrowNotification(true, At(13), kGrowId, "Harvest", "first");
  Manager().SetGrowNotification(true, At(23, 30), kGrowId, "Harvest", "second");
  Manager().SendPlannedNotifications();
  const auto growOnes = [this] {
    // The scheduler also holds needs and reminders, so the grow notifications are picked out by
    // their title.
    std::vector<std::string> found;
    for (const std::string& each : Scheduled()) {
      if (each.starts_with("Harvest")) found.push_back(each);
    }
    return found;
  };
  // Neither the night nor the spacing moves it.
  EXPECT_THAT(growOnes(), ElementsAreArray({"Harvest: second at 2027-03-01 23:30:00"}));
  EXPECT_TRUE(NativeNotificationWrapper::NotificationList().contains(kGrowId));

  Manager().SetGrowNotification(true, At(14), kGrowId, "Harvest", "third");
  Manager().SendPlannedNotifications();
  EXPECT_THAT(growOnes(), ElementsAreArray({"Harvest: third at 2027-03-01 14:00:00"}));
  // Once scheduled, it waits for the board to set it again.
  Manager().SendPlannedNotifications();
  // The second sending neither doubles the entry nor takes it away.
  EXPECT_THAT(growOnes(), SizeIs(1));
}

TEST_F(NotificationManagerTest, TheGrowBoardPlansItsExpiryOnceThePlayerCanOpenIt) {
  Start();
  // Builds the line in the same form as Scheduled does, so title, text and time are matched at
  // once.
  const auto expiry = [](const DailyGrowTasksData& board) {
    return fmt::format("{}: {} at {}", Tr("growNotifTitle"), Tr("growNotifDescription"),
                       board.ExpiryTime().ToString(DateFormat::Sortable));
  };
  // The board opens from level 6.
  const DailyGrowTasksData early = DailyGrowTasksData::GetDailyGrowTasks();
  // The board's data can be had below level 6, but its expiry must not reach the scheduler yet.
  Manager().SendPlannedNotifications();
  EXPECT_THAT(Scheduled(), Not(Contains(expiry(early))));

  GameManager::Profile().Level.Set(6);
  // Fetched after the level has changed, so that the expiry looked for is that of the present
  // board.
  const DailyGrowTasksData board = DailyGrowTasksData::GetDailyGrowTasks();
  GoToBackground();
  EXPECT_THAT(Scheduled(), Contains(expiry(board)));
  EXPECT_EQ(board.ExpiryTime(), board.GenerationTime.AddHours(4));
}

TEST_F(NotificationManagerTest, NeedsThatLoadLateJoinThePlanOnce) {
  // Start is not used here: the managers are added one by one so that NeedsManager can be held
  // back.
  UseOwnAssets().Write("Model.json", SmallModel(kRules));
  Restart();
  Scene().AddChild("GameModel").Add<GameModel>();
  Scene().AddChild("GameManager").Add<GameManager>();
  AddManager();
  ASSERT_TRUE(RunUntil(GameManager::CheckStatus));
  RunSeconds(12);
  // Without the needs, the plan consists of the 11 reminders alone.
  EXPECT_THAT(Plan(), AllOf(SizeIs(11), Each(Field(&Planned::key, "notification_reminder"))));

  Scene().AddChild("NeedsManager").Add<NeedsManager>();
  ASSERT_TRUE(RunUntil(NeedsManager::IsLoad));
  RunFrames();
  int hungry = 0;
  for (const Planned& planned : Plan()) hungry += planned.key == "notification_hungry";
  EXPECT_EQ(hungry, 1);
  // The 11 reminders are not doubled, and four needs join them. WASH and TEETH are in kRules but
  // bring no entry, as in the full plan for the morning above.
  EXPECT_THAT(Plan(), SizeIs(15));
}

TEST_F(NotificationManagerTest, ADevelopmentBuildAddsTenTestNotifications) {
  // Set before Start, so that the option is in force when the manager comes up.
  options.development = true;
  Start();
  device->clock.SetNow(At(10));
  Manager().GenerateNewNotifications();
  std::vector<std::string> tests;
  for (const NotificationManager::notificationDescription& entry : Manager().PlannedNotifications()) {
    // The test notifications have a title of their own, which the check in Plan would reject, so
    // the entries are read directly.
    if (entry.Title == "PlumoTestNotify") tests.push_back(entry.Text);
  }
  ASSERT_THAT(tests, SizeIs(10));
  EXPECT_EQ(tests.front(), "Im test notification 1");
  // The earliest entry stands at the front of the plan, one minute after now.
  EXPECT_EQ(Manager().PlannedNotifications().front().Time, At(10, 1));
}

}  // namespace
}  // namespace plumopal::test
