#pragma once

#include <string>

#include "platform/date_time.h"

namespace plumopal::platform {

/// A kind of notification that the player can tune in the system's settings. Every option left out is off.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  /// 0 (none) to 5; 4 is high: shown at once, with a sound.
  int importance = 3;
  bool bypassDoNotDisturb = false;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
  /// 0: on a locked screen, only that there is one.
  int lockScreenVisibility = 0;
};

/// One notification for the player, to be shown at its time even when the game is gone.
struct Notification {
  std::string title;
  std::string text;
  /// Local time. One already past is shown at once.
  DateTime time;
  /// Names of pictures among the application's resources.
  std::string smallIcon;
  std::string largeIcon;
};

/// The system's scheduler of local notifications. Main thread only.
class Notifications {
 public:
  /// The answer of `Send` when nothing was scheduled.
  static constexpr int kNone = 0;

  virtual ~Notifications() = default;

  /// Registering a channel again replaces its options.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Schedules the notification on a registered channel. Answers its id, which no other pending notification has;
  /// kNone, with a log line, for an unknown channel.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  /// Takes the notification away, whether it is still waiting or already shown. An unknown id is ignored.
  virtual void Cancel(int id) = 0;
  /// Takes every notification of the game away.
  virtual void CancelAll() = 0;
};

}  // namespace plumopal::platform
