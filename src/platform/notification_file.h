#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/notifications.h"

namespace plumopal::platform {

class DataFolder;

/// A scheduler that only keeps the list of pending notifications, in the data folder's notifications.json:
/// [{"id": 1, "title": "...", "text": "...", "time": "2027-03-01 14:10:00"}]. Whoever shows them takes the due ones.
class NotificationFile final : public Notifications {
 public:
  static constexpr char kFileName[] = "notifications.json";

  struct Entry {
    int id = kNone;
    /// Its icons are known only in the run that sent it.
    Notification notification;
  };

  /// Reads the file; a damaged one is set aside and the list starts empty. `folder` must outlive the scheduler.
  explicit NotificationFile(DataFolder& folder);

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAll() override;

  /// In the order sent.
  const std::vector<Entry>& Pending() const { return _pending; }
  /// The earliest time among the pending ones.
  std::optional<DateTime> NextTime() const;
  /// Removes those whose time has come, and answers them in the order sent.
  std::vector<Entry> TakeDue(DateTime now);

 private:
  bool Load(const std::string& text);
  void Save();

  DataFolder& _folder;
  std::vector<NotificationChannel> _channels;
  std::vector<Entry> _pending;
  int _lastId = kNone;
};

}  // namespace plumopal::platform
