#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/state/farm_saves.h"

namespace plumopal {

struct Inventory;

/// What idata.json holds. The fields are its keys, in its order.
struct MInventory {
  MInventory() = default;
  explicit MInventory(const Inventory& inventory);

  std::vector<std::string> food;
  std::vector<std::string> appliedClothes;
  std::vector<std::string> purchasedClothes;
  std::vector<std::string> cartoons;
  std::vector<std::pair<std::string, std::string>> downloadedCartoons;
  std::vector<GardenbedConfig::AllParams> gardenBeds;
  GreenhouseParams greenhousePar;
  std::vector<std::string> seeds;
  std::vector<MGrowHelp> purchasedHelps;
};

}  // namespace plumopal
