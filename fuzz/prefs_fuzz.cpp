// The preferences file, prefs.json in the data folder.
#include "platform/log.h"
#include "platform/preferences.h"
#include "fuzz_game.h"
#include "memory_folder.h"

using namespace plumopal;

namespace {

constexpr char kFile[] = "prefs.json";
constexpr char kKey[] = "fuzz";

/// Writes every value of the store, with one changed so that the write is not skipped.
std::string Written(platform::Preferences& prefs, fuzz::MemoryFolder& folder) {
  // If the input already holds "written" under this key, setting it alone would change nothing;
  // deleting it first makes the set a change.
  prefs.DeleteKey(kKey);
  prefs.SetString(kKey, "written");
  fuzz::Expect(prefs.Flush(), "the store writes");
  return folder.files.at(kFile);
}

}  // namespace

// The store needs only a folder, so no game is started here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::Redirect([](Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFolder folder;
  folder.files[kFile] = fuzz::Bytes(data, size);
  platform::Preferences prefs(folder);
  if (folder.Exists("prefs.json.damaged")) {
    fuzz::Expect(!prefs.HasKey(kKey) && !folder.Exists(kFile), "a damaged file is set aside and the store is empty");
    return 0;
  }
  // The input may hold a value of any kind under this key, so it is read as each type; only a
  // crash would matter.
  prefs.GetInt(kKey);
  prefs.GetFloat(kKey);
  prefs.GetString(kKey);
  const std::string written = Written(prefs, folder);

  platform::Preferences again(folder);
  fuzz::Expect(!folder.Exists("prefs.json.damaged"), "a file that the store wrote loads");
  // The second store writes what it loaded from the first one's file, so equal text shows that
  // nothing was lost on the way.
  fuzz::Expect(Written(again, folder) == written, "a file loads as it was written");
  return 0;
}
