/*
 * Converts between the live inventory and the record that is saved. Loading turns clothing ids
 * into pointers to the configuration's items and drops ids it does not know. Saving turns the
 * pointers back into ids, so what was dropped at loading is also gone from the next save.
 */
#include "core/state/inventory.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "core/state/inventory_record.h"

namespace plumopal {
namespace {

bool IsKnownFood(const std::string& id) {
  const std::vector<MFoodItem>& foods = GameModel::Data().FoodItems;
  return std::ranges::find(foods, id, &MFoodItem::Id) != foods.end();
}

// Keeps the order of the ids. The results point at the items of GameModel and are no copies, so
// they are valid only as long as its data stays in place.
std::vector<const MWardrobeItem*> KnownClothes(const std::vector<std::string>& ids) {
  std::vector<const MWardrobeItem*> clothes;
  for (const std::string& id : ids) {
    if (const MWardrobeItem* item = GameModel::Data().WardrobeItems.Find(id)) clothes.push_back(item);
  }
  return clothes;
}

std::vector<std::string> IdsOf(const std::vector<const MWardrobeItem*>& clothes) {
  std::vector<std::string> ids;
  ids.reserve(clothes.size());
  for (const MWardrobeItem* item : clothes) ids.push_back(item->Id);
  return ids;
}

}  // namespace

Inventory::Inventory(const MInventory& record)
    : AppliedItems(KnownClothes(record.appliedClothes)),
      PurchasedItems(KnownClothes(record.purchasedClothes)),
      BedParams(record.gardenBeds),
      GreenhousePar(record.greenhousePar),
      Seeds(record.seeds) {
  for (const std::string& id : record.food) {
    // The same id may come several times, once for each piece, so duplicates are kept.
    if (IsKnownFood(id)) Food.Add(id);
  }
  for (const std::string& id : record.cartoons) Cartoons.Add(id);
  for (const auto& [id, value] : record.downloadedCartoons) DownloadedCartoons.Set(id, value);
  for (const MGrowHelp& help : record.purchasedHelps) {
    // If a plant is listed twice, its first entry wins.
    if (!PurchasedHelps.Find(help.plantId)) PurchasedHelps.Set(help.plantId, help);
  }
}

// While HeldOutfit is set it is saved in place of AppliedItems, so a lent costume never reaches
// the file. The helps are written without their map keys, because each carries its plantId, from
// which loading makes the key again.
MInventory::MInventory(const Inventory& inventory)
    : food(inventory.Food.Items()),
      appliedClothes(IdsOf(inventory.HeldOutfit.value_or(inventory.AppliedItems))),
      purchasedClothes(IdsOf(inventory.PurchasedItems)),
      cartoons(inventory.Cartoons.Items()),
      downloadedCartoons(inventory.DownloadedCartoons.begin(), inventory.DownloadedCartoons.end()),
      gardenBeds(inventory.BedParams),
      greenhousePar(inventory.GreenhousePar),
      seeds(inventory.Seeds) {
  for (const auto& [plantId, help] : inventory.PurchasedHelps) purchasedHelps.push_back(help);
}

}  // namespace plumopal
