/*
 * Builds, spaces and hands over the notifications that wait for the player to leave.
 * GenerateNewNotifications refills the plan from the pet, the farm and the greenhouse, then runs
 * three passes over it for the night and the spacing. Losing focus or quitting sends the result
 * through the native wrapper, and regaining focus clears both the plan and the scheduler. The
 * on-off switch lives outside the manager, so it can be read and set without one, and
 * _isHandedOver keeps one absence from sending the plan twice.
 */
#include "services/notifications/notification_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/log.h"
#include "engine/base/run_local.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/time/timers.h"
#include "core/model/game_model.h"
#include "core/ui/localization.h"
#include "farm/farm_manager.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "pet/needs/needs_manager.h"
#include "services/notifications/native_notification_wrapper.h"

namespace plumopal {
namespace {

using LocalizationUtil::Tr;

constexpr int kReminderDays[] = {1, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63};
constexpr int kTestNotifications = 10;

struct Switch {
  bool allow = true;
};

/// Whether notifications are on; also while there is no manager.
RunLocal<Switch> _allow;

/// When a need at this level runs out, at a span's seconds per point. The product is taken in single precision.
DateTime WhenEmpty(DateTime now, const ANeed& need) {
  // A level of 50 at 120 seconds a point gives 6000 seconds, so the need runs out in 1 hour 40
  // minutes.
  const float seconds = need.Level.Value() * static_cast<float>(need.Span());
  return now.AddSeconds(seconds);
}

}  // namespace

bool NotificationManager::GetStatus() { return _allow->allow; }

void NotificationManager::SetStatus(bool b) {
  Log::Info("Setting notification status to {}", b ? "True" : "False");
  if (!b) {
    // With a manager the plan has to go as well; without one only the scheduler can hold anything.
    if (NotificationManager* manager = TryInstance()) {
      manager->CleanNotifications();
    } else {
      NativeNotificationWrapper::ClearAllNotifications();
    }
  }
  _allow->allow = b;
  Prefs().SetInt(_prefKeyNotif, b ? 1 : 0);
}

void NotificationManager::SetGrowNotification(bool state, DateTime time, std::string id, std::string title,
                                              std::string desc) {
  // Only the latest call counts, as it replaces the whole entry. A false state keeps the entry
  // from being sent, but does not cancel one already scheduled.
  _growNotification = {.ID = std::move(id), .Title = std::move(title), .Text = std::move(desc), .Time = time};
  _growNotificationState = state;
}

void NotificationManager::PlanNotification(std::string title, std::string text, DateTime time) {
  _plannedNotifications.push_back({.Title = std::move(title), .Text = std::move(text), .Time = time});
}

void NotificationManager::CleanNotifications() {
  _plannedNotifications.clear();
  NativeNotificationWrapper::ClearAllNotifications();
}

void NotificationManager::OnCreate() {
  if (!BecomeInstance()) return;
  NativeNotificationWrapper::Initialize();
  // A player with no stored choice starts with notifications on. A stored value other than 1 reads
  // as off.
  _allow->allow = Prefs().GetInt(_prefKeyNotif, 1) == 1;
}

void NotificationManager::OnStart() {
  // What an earlier run left scheduled is withdrawn at once, without waiting for the game model.
  CleanNotifications();
  // The night and the spacing come with the configuration.
  GameModel::Check(*this, [this] {
    GenerateNewNotifications();
    // The first repeat comes only after a full period, hence the direct call before it.
    CallRepeating(*this, _invokationPeriod, _invokationPeriod, [this] { GenerateNewNotifications(); });
  });
}

void NotificationManager::OnFocus(bool hasFocus) {
  if (hasFocus) {
    CleanNotifications();
    // From here on, the next loss of focus or quit may send again.
    _isHandedOver = false;
    // Lest a second trip right away find the plan empty.
    if (GameModel::IsLoaded()) GenerateNewNotifications();
  } else if (!_isHandedOver) {
    SendPlannedNotifications();
  }
}

void NotificationManager::OnQuit() {
  // Closing the window from the background must not schedule everything twice.
  if (!_isHandedOver) SendPlannedNotifications();
}

void NotificationManager::GenerateNewNotifications() {
  if (!_allow->allow) return;
  const DateTime now = Application::Now();
  // Each rebuild starts from nothing, otherwise every period would add the same entries again.
  // This also discards what other callers put in through PlanNotification.
  _plannedNotifications.clear();
  if (Application::Info().development) {
    // These ask for one minute after another, but the spacing below applies to them too and can
    // spread them further.
    for (int i = 1; i <= kTestNotifications; ++i) {
      PlanNotification("PlumoTestNotify", fmt::format("Im test notification {}", i), now.AddMinutes(i));
    }
  }
  for (const int days : kReminderDays) {
    PlanNotification(Tr("notification_title"), Tr("notification_reminder"), now.AddDays(days));
  }
  if (NeedsManager::IsLoad()) {
    PlanNeeds(now);
  } else {
    RebuildWhenLoaded(_waitsForNeeds, NeedsManager::Check);
  }
  if (FarmManager::IsLoad()) {
    PlanFarm();
  } else {
    RebuildWhenLoaded(_waitsForFarm, FarmManager::Check);
  }
  if (GreenhouseManager::IsLoad()) {
    PlanGreenhouse();
  } else {
    RebuildWhenLoaded(_waitsForGreenhouse, GreenhouseManager::Check);
  }
  // The order matters. The first pass moves night entries, the second sorts and spaces them, and
  // spacing can push an entry back into the night, so the last pass removes those. With a last
  // hour of 21 and an interval of 60 minutes, entries at 21:30 and 21:40 become 21:30 and 22:30,
  // and the second is dropped.
  CheckNightTime(now);
  SortAndUnpackPlannedNotifications(now);
  DropNightTime();
}

void NotificationManager::RebuildWhenLoaded(bool& isWaiting, void (*check)(Lifetime&, std::function<void()>)) {
  // The exchange answers the old value, so only the first call registers a callback. Without it,
  // each rebuild during loading would add one more, and all of them would rebuild once loading
  // ends.
  if (std::exchange(isWaiting, true)) return;
  // The flag is captured by reference, so it must be a member of this manager and not a local of
  // the caller.
  check(*this, [this, &isWaiting] {
    isWaiting = false;
    GenerateNewNotifications();
  });
}

void NotificationManager::PlanNeeds(DateTime now) {
  const std::pair<const ANeed&, const char*> needs[] = {
      {NeedsManager::Hungry(), "notification_hungry"},
      {NeedsManager::Tiredness(), "notification_sleep"},
      {NeedsManager::Joy(), "notification_sad"},
      {NeedsManager::Toilet(), "notification_toilet"},
  };
  for (const auto& [need, text] : needs) PlanNotification(Tr("notification_title"), Tr(text), WhenEmpty(now, need));
  if (NeedsManager::CanSleep()) {
    // SleepIncrease counts as seconds per point here: with 40 points missing and a value of 30,
    // the pet is rested after 1200 seconds, or 20 minutes.
    const float rest = (ANeed::MaxLevel - NeedsManager::Tiredness().Level.Value()) *
                       static_cast<float>(GameModel::Data().SleepIncrease);
    PlanNotification(Tr("notification_title"), Tr("notification_sleep_enough"), now.AddSeconds(rest));
  }
}

void NotificationManager::PlanFarm() {
  // An empty answer means there is no such moment to announce, and nothing is planned; the trouble
  // below works the same way.
  if (const std::optional<DateTime> grown = FarmManager::GetPlantGrowUpTime()) {
    PlanNotification(Tr("notification_title"), Tr("notification_plant_grew"), *grown);
  }
  if (const std::optional<DateTime> trouble = FarmManager::GetSomeProblemsWithPlantTime()) {
    PlanNotification(Tr("notification_title"), Tr("notification_plant_attention"), *trouble);
  }
}

void NotificationManager::PlanGreenhouse() {
  if (const std::optional<DateTime> done = GreenhouseManager::Instance().GetSelectionEndTime()) {
    PlanNotification(Tr("notification_title"), Tr("notification_plant_selection_complete"), *done);
  }
}

void NotificationManager::CheckNightTime(DateTime now) {
  const ModelDocument& model = GameModel::Data();
  for (notificationDescription& entry : _plannedNotifications) {
    if (entry.Time.Hour() > model.NotificationMaxHour) {
      entry.Time = now.AddHours(12);
    } else if (entry.Time.Hour() < model.NotificationMinHour) {
      entry.Time = now.AddHours(9);
    }
  }
}

void NotificationManager::SortAndUnpackPlannedNotifications(DateTime now) {
  // Spacing compares each entry with the one before it, so it needs this order. Entries with equal
  // times stay in the order they were planned.
  std::ranges::stable_sort(_plannedNotifications, {}, &notificationDescription::Time);
  const TimeSpan interval = TimeSpan::FromMinutes(GameModel::Data().NotificationMinInterval);
  for (std::size_t i = 0; i < _plannedNotifications.size(); ++i) {
    DateTime& time = _plannedNotifications[i].Time;
    // A moment that is already past, or is now, moves to a minute from now. A need that has
    // already run out is therefore still announced.
    if (time <= now) time = now.AddMinutes(1);
    // The previous entry has its final time already, so delays add up: with 30 minutes between
    // them, 10:00, 10:05 and 10:10 become 10:00, 10:30 and 11:00.
    if (i > 0) time = std::max(time, _plannedNotifications[i - 1].Time + interval);
  }
}

void NotificationManager::DropNightTime() {
  const ModelDocument& model = GameModel::Data();
  // Both limits are allowed hours, and minutes do not count. With 8 and 21, entries at 8:00 and
  // 21:59 stay, while 7:59 and 22:00 go.
  std::erase_if(_plannedNotifications, [&model](const notificationDescription& entry) {
    return entry.Time.Hour() > model.NotificationMaxHour || entry.Time.Hour() < model.NotificationMinHour;
  });
}

void NotificationManager::SendPlannedNotifications() {
  if (!_allow->allow) return;
  // Set even when the plan is empty, but not while notifications are off, because the return above
  // comes first.
  _isHandedOver = true;
  for (const notificationDescription& entry : _plannedNotifications) {
    NativeNotificationWrapper::AddNotification(entry.Title, entry.Text, entry.Time);
  }
  if (_growNotificationState && !_growNotification.ID.empty()) {
    // One call to SetGrowNotification gives one send; later handovers skip it until it is set
    // again.
    _growNotificationState = false;
    // The wrapper would overwrite the old number without cancelling it, so the earlier
    // notification has to go first.
    NativeNotificationWrapper::DeleteNotification(_growNotification.ID);
    NativeNotificationWrapper::AddNotification(_growNotification.ID, _growNotification.Title, _growNotification.Text,
                                               _growNotification.Time);
  }
}

}  // namespace plumopal
