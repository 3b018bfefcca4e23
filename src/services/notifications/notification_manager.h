#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "engine/scene/singleton.h"

namespace plumopal {

/// Keeps a plan of what should reach the player after leaving: reminders to come back, each main need at the moment
/// it runs out, a rested pet, and the farm's and the greenhouse's news. The plan is rebuilt every few seconds, handed
/// to the system's scheduler on the way to the background and at quitting, and withdrawn when the player comes back.
/// It survives scene loads.
class NotificationManager final : public Singleton<NotificationManager> {
 public:
  /// One planned notification.
  struct notificationDescription {
    /// Only the grow board's has one; the others get a fresh one when they are handed over.
    std::string ID;
    std::string Title;
    std::string Text;
    /// Local time.
    DateTime Time;
  };

  static constexpr float _invokationPeriod = 5;
  static constexpr std::string_view _prefKeyNotif = "NotificationState";

  /// Whether notifications are on. The settings window shows it.
  static bool GetStatus();
  static void SwitchStatus() { SetStatus(!GetStatus()); }
  /// Off withdraws the plan and everything scheduled at once, and keeps them off; on takes effect with the next
  /// rebuild. Remembered in the preferences.
  static void SetStatus(bool b);

  /// The grow board's own notification, handed over at the next trip to the background under its fixed id, in place
  /// of any earlier one with that id. It keeps its time, whatever the night and the spacing would say.
  void SetGrowNotification(bool state, DateTime time, std::string id, std::string title, std::string desc);
  void PlanNotification(std::string title, std::string text, DateTime time);
  /// An empty plan, and nothing scheduled.
  void CleanNotifications();
  /// Builds the plan afresh from the needs, the farm and the greenhouse; nothing while notifications are off.
  void GenerateNewNotifications();
  /// Hands the plan, and a waiting grow notification, to the scheduler; nothing while notifications are off.
  void SendPlannedNotifications();

  /// The present plan, by time.
  const std::vector<notificationDescription>& PlannedNotifications() const { return _plannedNotifications; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override;

 private:
  /// A manager that is not loaded yet brings its entries with a rebuild once it has loaded.
  void RebuildWhenLoaded(bool& isWaiting, void (*check)(Lifetime&, std::function<void()>));
  void PlanNeeds(DateTime now);
  void PlanFarm();
  void PlanGreenhouse();
  void CheckNightTime(DateTime now);
  void SortAndUnpackPlannedNotifications(DateTime now);
  void DropNightTime();

  std::vector<notificationDescription> _plannedNotifications;
  notificationDescription _growNotification;
  bool _growNotificationState = false;
  bool _waitsForNeeds = false;
  bool _waitsForFarm = false;
  bool _waitsForGreenhouse = false;
  /// The plan has gone to the scheduler since the player was last here.
  bool _isHandedOver = false;
};

}  // namespace plumopal
