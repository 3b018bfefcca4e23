#pragma once

#include <string>

#include "platform/date_time.h"

// What the farm and the greenhouse keep in the inventory. The fields are the keys of idata.json, in its order.
namespace plumopal {

namespace GardenbedConfig {

struct PlantParams {
  /// Empty for an empty bed.
  std::string plantId;
  DateTime plantedAt;
  DateTime lastWateringAt;
  DateTime lastSecondsChange;
  /// Counted from `lastSecondsChange`.
  int secondsTillGrowUp = 0;
  bool growUpEventExecuted = false;
};

struct WeedParams {
  DateTime weedAppearTime;
};

struct BufsParams {
  bool hasGrowPotion = false;
  bool hasWaterPotion = false;
  bool hasWeedPotion = false;
  bool hasAutoWatering = false;
  DateTime autoWateringAppearTime;
};

/// One garden bed.
struct AllParams {
  PlantParams plantParams;
  WeedParams weedParams;
  BufsParams bufsParams;
};

}  // namespace GardenbedConfig

/// The crossing under way; as it starts out when there is none.
struct GreenhouseParams {
  std::string seedId0;
  std::string seedId1;
  DateTime geneticStartTime;
};

/// Which of the two hints at a hybrid's parents have been bought.
struct MGrowHelp {
  std::string plantId;
  bool firstBuy = false;
  bool secondBuy = false;
};

}  // namespace plumopal
