// The list of pending notifications, notifications.json in the data folder.
#include "platform/log.h"
#include "platform/notification_file.h"
#include "fuzz_game.h"
#include "memory_folder.h"

using namespace plumopal;
using platform::NotificationFile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::Redirect([](Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFolder folder;
  folder.files[NotificationFile::kFileName] = fuzz::Bytes(data, size);
  NotificationFile file(folder);
  if (!folder.Exists(NotificationFile::kFileName)) {
    fuzz::Expect(file.Pending().empty(), "a damaged list is set aside and starts empty");
    return 0;
  }
  file.NextTime();
  // Sending one more writes the list, which must load again whole, and gives an id that no other has.
  file.RegisterChannel({.id = "fuzz"});
  const int id = file.Send({.title = "t", .text = "x", .time = *DateTime::FromParts(2027, 3, 1, 10)}, "fuzz");
  fuzz::Expect(id != platform::Notifications::kNone, "a notification on a known channel is scheduled");
  int sameId = 0;
  for (const NotificationFile::Entry& entry : file.Pending()) sameId += entry.id == id;
  fuzz::Expect(sameId == 1, "the new id is unique");

  const NotificationFile again(folder);
  fuzz::Expect(folder.Exists(NotificationFile::kFileName), "a list that the game wrote loads");
  fuzz::Expect(again.Pending().size() == file.Pending().size(), "a list loads whole");
  return 0;
}
