// The player's saves, pdata.json and idata.json (with the farm's beds and greenhouse), from the data folder or the
// back-end. The same bytes go to both readers.
#include <cstdio>
#include <string>

#include "core/state/inventory.h"
#include "core/state/inventory_record.h"
#include "core/state/profile.h"
#include "core/state/profile_record.h"
#include "core/state/serializer.h"
#include "fuzz_game.h"

using namespace plumopal;

namespace {

/// Experience that passes several levels' ends at once raises the level by one at each load: those two fields may
/// change from one load to the next.
MProfile Comparable(MProfile profile) {
  profile.level = 0;
  profile.levelXp = 0;
  return profile;
}

MInventory Comparable(const MInventory& inventory) { return inventory; }

/// A save that loads becomes the game's state; what the game then writes must load again, to the same save.
template <class Record, class State>
void LoadAndSaveAgain(std::string_view text) {
  const std::optional<Record> record = Serializer::Deserialize<Record>(text);
  if (!record) return;
  const Record written{State(*record)};
  const std::string saved = Serializer::Serialize(Comparable(written));
  const std::optional<Record> again = Serializer::Deserialize<Record>(Serializer::Serialize(written));
  fuzz::Expect(again.has_value(), "a save that the game wrote loads");
  const std::string savedAgain = Serializer::Serialize(Comparable(Record(State(*again))));
  if (savedAgain != saved) std::fprintf(stderr, "Saved:\n%s\nthen:\n%s\n", saved.c_str(), savedAgain.c_str());
  fuzz::Expect(savedAgain == saved, "a save loads as it was written");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadAndSaveAgain<MProfile, Profile>(fuzz::Bytes(data, size));
  LoadAndSaveAgain<MInventory, Inventory>(fuzz::Bytes(data, size));
  return 0;
}
