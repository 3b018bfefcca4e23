#pragma once

#include <string>

namespace plumopal {

enum class BufType { GROW_POTION, WATER_POTION, WEED_POTION, AUTO_WATERING };

/// A bed's plant at one moment.
struct GardenBedStateObject {
  static GardenBedStateObject NoPlant() { return {}; }

  bool HasPlant() const { return !PlantId.empty(); }
  bool IsGrowUp() const { return HasPlant() && GrowPercent >= 100; }

  std::string PlantId;
  /// Goes on past 100.
  float GrowPercent = 0;
  bool IsDryNow = false;
  /// Goes on below 0.
  float WaterPercent = 100;
  bool HasWeed = false;
};

/// A bed's potions at one moment.
struct BufsStateObject {
  static BufsStateObject NoPotionsObject(bool hasAutoWatering, float percent) {
    return {.HasAutoWatering = hasAutoWatering, .AutoWateringPercent = percent};
  }

  bool GrowPotion = false;
  bool WaterPotion = false;
  bool WeedPotion = false;
  bool HasAutoWatering = false;
  float AutoWateringPercent = 0;
};

}  // namespace plumopal
