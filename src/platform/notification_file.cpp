/*
 * Keeps the scheduled notifications in memory and mirrors them to one JSON file, which Send,
 * Cancel, CancelAll and TakeDue rewrite whole when they change the list. The constructor restores
 * the list from that file. Channels live in memory only, so each run must register them before
 * Send accepts their ids. Nothing here watches the time: entries fall due only when TakeDue is
 * called with a later date.
 */
#include "platform/notification_file.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/folder.h"
#include "platform/log.h"

namespace plumopal::platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const NotificationFile::Entry& entry) {
  return {{"id", entry.id},
          {"title", entry.notification.title},
          {"text", entry.notification.text},
          {"time", entry.notification.time.ToString(DateFormat::Sortable)}};
}

/// What `Send` gives: from 1 to the largest int. (The library compares its unsigned and signed numbers by value.)
bool IsId(const Json& id) {
  return id.is_number_integer() && id >= NotificationFile::kNone + 1 && id <= std::numeric_limits<int>::max();
}

std::optional<NotificationFile::Entry> FromJson(const Json& item) {
  if (!item.is_object()) return std::nullopt;
  const auto id = item.find("id");
  const auto title = item.find("title");
  const auto text = item.find("text");
  const auto time = item.find("time");
  // Each iterator is compared with end before it is dereferenced, so the order of these tests
  // matters. Extra fields in an item are ignored.
  if (id == item.end() || !IsId(*id) || title == item.end() || !title->is_string() || text == item.end() ||
      !text->is_string() || time == item.end() || !time->is_string()) {
    return std::nullopt;
  }
  const std::optional<DateTime> when = DateTime::Parse(time->get<std::string>(), DateFormat::Sortable);
  if (!when) return std::nullopt;
  return NotificationFile::Entry{
      .id = id->get<int>(),
      .notification = {.title = title->get<std::string>(), .text = text->get<std::string>(), .time = *when}};
}

}  // namespace

NotificationFile::NotificationFile(DataFolder& folder) : _folder(folder) {
  if (!folder.Exists(kFileName)) return;
  if (const std::optional<std::string> text = folder.Read(kFileName); text && Load(*text)) return;
  // Load may have added entries before it met a bad one. They are dropped, so a file is taken
  // whole or not at all.
  _pending.clear();
  if (folder.SetAside(kFileName)) Log::Warning("{0} cannot be read and was set aside as {0}.damaged", kFileName);
}

bool NotificationFile::Load(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_array()) return false;
  for (const Json& item : document) {
    std::optional<Entry> entry = FromJson(item);
    if (!entry) return false;
    // Numbering goes on after the highest id in the file: with 3 and 7 pending, the next Send
    // gives 8.
    _lastId = std::max(_lastId, entry->id);
    _pending.push_back(std::move(*entry));
  }
  return true;
}

void NotificationFile::Save() {
  // The replace handler in the dump below writes invalid UTF-8 from a title or text as U+FFFD; the
  // default handler would throw.
  Json list = Json::array();
  for (const Entry& entry : _pending) list.push_back(ToJson(entry));
  // The folder logs a failed write; the list in memory stays right and the next change tries again.
  std::ignore = _folder.Replace(kFileName, list.dump(2, ' ', false, Json::error_handler_t::replace) + '\n',
                                FileAccess::OwnerOnly);
}

void NotificationFile::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the old channel, so an id is listed once.
  std::erase_if(_channels, [&channel](const NotificationChannel& known) { return known.id == channel.id; });
  _channels.push_back(channel);
}

int NotificationFile::Send(const Notification& notification, const std::string& channelId) {
  if (std::ranges::none_of(_channels,
                           [&channelId](const NotificationChannel& known) { return known.id == channelId; })) {
    Log::Warning("No notification channel \"{}\": \"{}\" is not scheduled", channelId, notification.title);
    return kNone;
  }
  // After the largest id the count starts again at 1, past the ids still pending.
  do {
    // With 1 and 2 still pending, the count after the largest int goes 1, 2, 3 and stops at 3.
    _lastId = _lastId == std::numeric_limits<int>::max() ? kNone + 1 : _lastId + 1;
  } while (std::ranges::any_of(_pending, [this](const Entry& entry) { return entry.id == _lastId; }));
  _pending.push_back({.id = _lastId, .notification = notification});
  Save();
  return _lastId;
}

void NotificationFile::Cancel(int id) {
  // An unknown id, or one already taken as due, changes nothing and costs no write.
  if (std::erase_if(_pending, [id](const Entry& entry) { return entry.id == id; }) > 0) Save();
}

void NotificationFile::CancelAll() {
  if (_pending.empty()) return;
  _pending.clear();
  Save();
}

std::optional<DateTime> NotificationFile::NextTime() const {
  if (_pending.empty()) return std::nullopt;
  // The list is in the order of sending, not of time, so the earliest has to be searched for.
  return std::ranges::min(_pending, {}, [](const Entry& entry) { return entry.notification.time; }).notification.time;
}

std::vector<NotificationFile::Entry> NotificationFile::TakeDue(DateTime now) {
  // Due entries move to the front, and both groups keep the order of sending. With now at 10:00
  // and entries for 11:00, 10:00 and 9:00, the result is 10:00 then 9:00, and 11:00 stays pending.
  const auto later = std::stable_partition(_pending.begin(), _pending.end(),
                                           [now](const Entry& entry) { return entry.notification.time <= now; });
  std::vector<Entry> due(std::make_move_iterator(_pending.begin()), std::make_move_iterator(later));
  // The entries before `later` have been moved from, so they must be gone before Save writes the
  // list.
  _pending.erase(_pending.begin(), later);
  if (!due.empty()) Save();
  return due;
}

}  // namespace plumopal::platform
