#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/date_time.h"

/// The game's side of the system's notification scheduler: one channel, the game's icons, and the game's own ids.
namespace plumopal::NativeNotificationWrapper {

inline constexpr std::string_view ChannelId = "Plumo";
inline constexpr std::string_view SmallIcon = "icon_0";
inline constexpr std::string_view LargeIcon = "icon_1";

/// Registers the channel.
void Initialize();
/// Takes away everything scheduled or shown. The ids stay known, so that a later delete still finds them.
void ClearAllNotifications();
/// Takes away the notification sent under that id; an id never sent is ignored.
void DeleteNotification(const std::string& id);
void AddNotification(const std::string& id, const std::string& title, const std::string& text, DateTime time);
/// Sends the notification under a new id, which it answers.
std::string AddNotification(const std::string& title, const std::string& text, DateTime time);

/// The scheduler's id of each of the game's ids that was sent in this run.
const std::map<std::string, int, std::less<>>& NotificationList();

}  // namespace plumopal::NativeNotificationWrapper
