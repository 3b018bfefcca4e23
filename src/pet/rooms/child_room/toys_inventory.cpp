/*
 * Stores the won toys as a JSON list of numbers in the preferences and draws new ones from what is
 * missing. Nothing is cached: each query parses the record again, and adding a toy reads the list,
 * extends it and writes it back whole.
 */
#include "pet/rooms/child_room/toys_inventory.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/system/prefs.h"
#include "core/json/json_data_util.h"
#include "core/util/log_util.h"

namespace plumopal {
namespace {

using ToysInventoryController::TOYS_INVENTORY_PREFS_KEY;

constexpr char kListKey[] = "ToysList";

bool Lists(const std::vector<EToyRewards>& toys, EToyRewards toy) { return std::ranges::find(toys, toy) != toys.end(); }

std::vector<EToyRewards> GetSavedToys() {
  const std::string text = Prefs().GetString(TOYS_INVENTORY_PREFS_KEY);
  LogUtil::Debug([&text]() -> const std::string& { return text; });
  try {
    const Json record = Json::Parse(text);
    std::vector<EToyRewards> toys;
    for (const Json& number : JsonDataUtil::Array(record, kListKey)) {
      // Kinds are saved by their numeric value, so renumbering the enum would turn saved toys into
      // other ones.
      toys.push_back(static_cast<EToyRewards>(number.AsInt()));
    }
    return toys;
  } catch (const JsonError& error) {
    Log::Warning("The saved toys cannot be read: {}", error.what());
    // With an empty list returned here, the next `AddToy` replaces the unreadable record with a
    // list of just the new toy.
    return {};
  }
}

void SaveToys(const ToysInventory& toys) {
  Json::Array numbers;
  for (const EToyRewards toy : toys.ToysList) numbers.emplace_back(static_cast<int>(toy));
  Prefs().SetString(TOYS_INVENTORY_PREFS_KEY, Json(Json::Members{{kListKey, std::move(numbers)}}).ToText());
  Prefs().Flush();
}

}  // namespace

std::vector<EToyRewards> ToysInventoryController::GetToys() {
  return Prefs().HasKey(TOYS_INVENTORY_PREFS_KEY) ? GetSavedToys() : std::vector<EToyRewards>{};
}

void ToysInventoryController::AddToy(EToyRewards toy) {
  ToysInventory owned{GetToys()};
  if (Lists(owned.ToysList, toy)) return;
  owned.ToysList.push_back(toy);
  SaveToys(owned);
}

// Collects the kinds that are not owned and picks among those, so one draw is enough however few
// are left. With kinds 1, 2 and 3 and only 2 owned, it picks from 1 and 3.
std::optional<EToyRewards> ToyReward::GetRandomToy() {
  const std::vector<EToyRewards> owned = ToysInventoryController::GetToys();
  std::vector<EToyRewards> left;
  for (const EnumMember<EToyRewards>& kind : MembersOf<EToyRewards>()) {
    if (!Lists(owned, kind.value)) left.push_back(kind.value);
  }
  if (left.empty()) return std::nullopt;
  return Random::Shared().Pick(left);
}

}  // namespace plumopal
