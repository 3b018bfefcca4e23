#pragma once

#include <chrono>
#include <string>

namespace plumopal::platform {

class Clock;
class Folder;
class NotificationFile;
struct Notification;

/// Shows the notifications that a scheduler keeps as desktop notifications, each once its time has come, and then
/// drops it from the list. Without a notification service on the desktop it shows nothing and drops them all the same.
class DesktopNotifier {
 public:
  /// All three must outlive the notifier.
  DesktopNotifier(NotificationFile& scheduler, const Clock& clock, const Folder& assets);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  void ShowDue();
  /// How long the game may sleep before the next one is due: never more than a minute, so that a change of the
  /// clock is noticed.
  std::chrono::milliseconds UntilNextDue() const;

 private:
  void Show(const Notification& notification);

  NotificationFile& _scheduler;
  const Clock& _clock;
  const Folder& _assets;
  bool _isConnected = false;
  /// Set after the first failure, so that a missing service costs one log line.
  bool _hasFailed = false;
};

}  // namespace plumopal::platform
