/*
 * Shows due notifications on the desktop through libnotify. ShowDue takes them from the
 * NotificationFile and passes each to Show, and UntilNextDue tells the caller how long it may wait
 * before asking again. The connection is made at the first notification, and the first failure
 * ends all further attempts for the life of the object.
 */
#include "platform/desktop/desktop_notifier.h"

#include <algorithm>
#include <optional>

#include <libnotify/notify.h>

#include "platform/clock.h"
#include "platform/folder.h"
#include "platform/log.h"
#include "platform/notification_file.h"

namespace plumopal::platform {
namespace {

constexpr std::chrono::minutes kLongestSleep{1};
constexpr char kApplicationName[] = "Plumopal";

/// The resource of that name, where the desktop can find it.
std::string IconPath(const Folder& assets, const std::string& name) {
  if (name.empty()) return {};
  return assets.Locate("Notifications/" + name + ".png").value_or("");
}

}  // namespace

DesktopNotifier::DesktopNotifier(NotificationFile& scheduler, const Clock& clock, const Folder& assets)
    : _scheduler(scheduler), _clock(clock), _assets(assets) {}

DesktopNotifier::~DesktopNotifier() {
  if (_isConnected) notify_uninit();
}

void DesktopNotifier::ShowDue() {
  // Entries are taken even after a failure, when Show drops them unseen.
  for (const NotificationFile::Entry& due : _scheduler.TakeDue(_clock.Now())) Show(due.notification);
}

std::chrono::milliseconds DesktopNotifier::UntilNextDue() const {
  const std::optional<DateTime> next = _scheduler.NextTime();
  if (!next) return kLongestSleep;
  const auto ticks =
      std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>((*next - _clock.Now()).Ticks());
  // Rounded up, because 0.4 ms cut to 0 would end the wait before the notification is due. One
  // overdue by 5 seconds gives 0, and one due in ten minutes gives kLongestSleep.
  return std::clamp(std::chrono::ceil<std::chrono::milliseconds>(ticks), std::chrono::milliseconds(0),
                    std::chrono::milliseconds(kLongestSleep));
}

void DesktopNotifier::Show(const Notification& notification) {
  if (_hasFailed) return;
  if (!_isConnected) _isConnected = notify_init(kApplicationName);
  if (!_isConnected) {
    _hasFailed = true;
    Log::Info("The desktop shows no notifications");
    return;
  }
  // The large picture is the one that a desktop shows beside the text.
  const std::string icon = IconPath(_assets, notification.largeIcon);
  NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                                      icon.empty() ? nullptr : icon.c_str());
  // GLib wants the pointer null beforehand, and an error that it fills in is the caller's to free.
  GError* error = nullptr;
  if (!notify_notification_show(shown, &error)) {
    _hasFailed = true;
    Log::Info("The desktop shows no notifications: {}", error ? error->message : "no reason given");
    if (error) g_error_free(error);
  }
  // Gives up only this program's reference; what the desktop already shows stays up.
  g_object_unref(G_OBJECT(shown));
}

}  // namespace plumopal::platform
