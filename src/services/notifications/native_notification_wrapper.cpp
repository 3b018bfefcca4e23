/*
 * Sends notifications to the platform's scheduler and remembers the number it gives each one,
 * since cancelling takes that number and not the game's id. Initialize registers the channel that
 * each notification is sent on, so it belongs before the first send. The map and the id source are
 * shared by all the functions here.
 */
#include "services/notifications/native_notification_wrapper.h"

#include <optional>

#include "platform/log.h"
#include "platform/notifications.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/system/application.h"

namespace plumopal::NativeNotificationWrapper {
namespace {

RunLocal<std::map<std::string, int, std::less<>>> notificationList;
/// The ids' own source, so that a trip to the background leaves the game's chance alone.
RunLocal<std::optional<Random>> idSource;

platform::Notifications& Scheduler() { return Application::Platform().notifications; }

}  // namespace

void Initialize() {
  Log::Info("Initialize ANDROID NOTIFICATIONS");
  Scheduler().RegisterChannel({.id = std::string(ChannelId),
                               .name = "Default Channel",
                               .description = "Generic notifications",
                               .importance = 4});
}

void ClearAllNotifications() { Scheduler().CancelAll(); }

void DeleteNotification(const std::string& id) {
  const auto sent = notificationList->find(id);
  if (sent == notificationList->end()) return;
  // The number is read through the iterator, so this has to come before the erase that invalidates
  // it.
  Scheduler().Cancel(sent->second);
  notificationList->erase(sent);
}

// Sending again under a known id overwrites its number without cancelling the earlier
// notification, which can then no longer be deleted by id. To replace one, call DeleteNotification
// first.
void AddNotification(const std::string& id, const std::string& title, const std::string& text, DateTime time) {
  const int scheduled = Scheduler().Send({.title = title,
                                          .text = text,
                                          .time = time,
                                          .smallIcon = std::string(SmallIcon),
                                          .largeIcon = std::string(LargeIcon)},
                                         std::string(ChannelId));
  (*notificationList)[id] = scheduled;
}

std::string AddNotification(const std::string& title, const std::string& text, DateTime time) {
  // Seeded once, at the first id needed, from the clock's ticks; later ids continue the same
  // sequence.
  if (!*idSource) *idSource = Random(static_cast<std::uint64_t>(Application::Now().Ticks()));
  std::string id = (*idSource)->Guid();  // NOLINT(bugprone-unchecked-optional-access): made just above
  AddNotification(id, title, text, time);
  return id;
}

const std::map<std::string, int, std::less<>>& NotificationList() { return *notificationList; }

}  // namespace plumopal::NativeNotificationWrapper
