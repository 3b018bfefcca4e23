#pragma once

#include <optional>
#include <string>

#include "core/state/farm_saves.h"
#include "farm/beds/bed_state.h"

namespace plumopal {

/// The rules of one farm bed. Nothing ticks: it keeps a few moments and answers from the device's clock, so a plant
/// also grows while the game is closed. `DateTime::Max()` means never.
class GardenBedDynamicInfo {
 public:
  /// In percent, at planting.
  static constexpr int WEED_PROBABILITY = 40;
  static constexpr float POTION_GROW_SPEED_UP = 1.7f;
  static constexpr float WEED_SLOWING = 2;
  static constexpr float DRY_SLOWING = 2;

  GardenbedConfig::AllParams GetSaveParams() const { return {_plant, _weed, _bufs}; }
  void LoadFromParams(const GardenbedConfig::AllParams& params);

  bool HasPlant() const { return !_plant.plantId.empty(); }
  void SetPlant(const std::string& plantId, bool dropWeedCoin);
  void DigOutPlant();

  /// Jumps when the plant is slowed down or sped up, and goes on past 100.
  float GetGrowPercent() const;
  bool IsGrowUp() const { return GetGrowPercent() >= 100; }
  /// Whether a refresh has seen this plant grown, in this visit or an earlier one.
  bool IsGrowUpEventExecuted() const { return _plant.growUpEventExecuted; }
  DateTime ExpectedGrowUpTime() const;
  int SecsTillGrowUp() const;
  /// When the next weed or drought comes.
  DateTime GetFirstSlowingEvent() const;
  bool GrowProblemsExpected() const { return GetFirstSlowingEvent() < ExpectedGrowUpTime(); }

  DateTime ExpectedDryTime() const;
  bool IsDryNow() const;
  /// Goes on below 0.
  float GetWaterPercent() const;
  void FlowWaterOn();

  DateTime GetWeedTime() const;
  bool HasWeedNow() const;
  /// Rolls for the next weed, with a chance in percent. Without a delay it comes at any time before the plant is grown.
  void DropWeedCoin(int probability, std::optional<int> appearAfterNSeconds = {});
  /// All the weeds that showed have been removed.
  void DigOutWeed();
  /// Locking also cancels the weed that is due. It is not saved.
  void SetLockWeed(bool locked);

  /// Only a growing plant takes one.
  void AddBuff(BufType type);
  DateTime AutoWateringFinishTime() const;
  float AutoWateringStayPercents() const;
  /// A device whose time is over goes only once the bed is empty.
  void CheckRemoveAutoWatering();

  GardenBedStateObject GetCurrentStateObject() const;
  BufsStateObject GetBufsStateObject() const;
  /// The refresh: slows the plant for a weed or a drought that has come since the last one, so never at the first.
  GardenBedStateObject GetPlantStateObject();

 private:
  static constexpr DateTime kNever = DateTime::Max();
  static GardenbedConfig::PlantParams EmptyBed() { return {"", kNever, kNever, kNever}; }

  void ChangeSecondsTillGrowUp(int seconds);
  void SlowDownGrowing(float factor);
  void SpeedUpGrowing(float divisor);
  void AddAutoWatering();
  void RemoveAutoWatering();
  void RemovePotions();
  void CheckPlantGrowUp();

  GardenbedConfig::PlantParams _plant = EmptyBed();
  GardenbedConfig::WeedParams _weed{kNever};
  GardenbedConfig::BufsParams _bufs;
  bool _weedLocked = false;
  std::optional<GardenBedStateObject> _lastSendedBedState;
};

}  // namespace plumopal
