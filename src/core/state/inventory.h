#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "core/state/farm_saves.h"

namespace plumopal {

struct MInventory;
class MWardrobeItem;

/// What the player owns. Each part of the game changes its own collections directly.
struct Inventory {
  Inventory() = default;
  /// Leaves out the food and the clothes that the configuration does not list.
  explicit Inventory(const MInventory& record);

  /// One food id for each piece in the fridge.
  ObservableList<std::string> Food;
  // These two are only carried from save to save.
  ObservableList<std::string> Cartoons;
  ObservableMap<std::string, std::string> DownloadedCartoons;
  // The clothes worn and the clothes owned, as records of the configuration. None is null.
  std::vector<const MWardrobeItem*> AppliedItems;
  std::vector<const MWardrobeItem*> PurchasedItems;
  /// The player's own outfit while the pet wears a costume that the game lends it: what saves store as worn then.
  std::optional<std::vector<const MWardrobeItem*>> HeldOutfit;
  /// In the order of the beds.
  std::vector<GardenbedConfig::AllParams> BedParams;
  GreenhouseParams GreenhousePar;
  /// One id for each hybrid seed.
  std::vector<std::string> Seeds;
  /// By plant id.
  ObservableMap<std::string, MGrowHelp> PurchasedHelps;
};

}  // namespace plumopal
