#pragma once

#include "engine/reactive/observable.h"
#include "farm/beds/garden_bed.h"
#include "farm/beds/garden_bed_dynamic_info.h"

namespace plumopal {

class AutoWateringScript;
class GardenBedBufs;
class InputController;
class LeafsParticleScript;
class MeshRenderer;
class WeedManager;

/// A bed of the farm. It keeps its plant, earth, weeds, potions and overlay in step with its rules.
class FarmGardenBed final : public GardenBed {
 public:
  struct Setup {
    GardenBed::Setup bed;
    Ref<InputController> input;
    Ref<WeedManager> weedManager;
    Ref<LeafsParticleScript> leafEffect;
    Ref<AutoWateringScript> autoWatering;
    Ref<GardenBedBufs> bufs;
    /// Parched earth over the soil, which fades in as the water runs out.
    Ref<MeshRenderer> earthMesh;
  };

  explicit FarmGardenBed(const Setup& setup);

  /// Plants one of the seed's plants, drawn by their weights.
  void SetSeed(const std::string& seedId) override;
  /// A harvest when the plant is grown; otherwise it is thrown away.
  bool DigOutPlant() override;
  void FlowWaterOn();
  void AddBuff(BufType type);

  bool IsPlantGrowUp() const { return _info.IsGrowUp(); }
  bool HasGrowPotion() const { return _info.GetBufsStateObject().GrowPotion; }
  bool HasWaterPotion() const { return _info.GetBufsStateObject().WaterPotion; }
  bool HasWeedPotion() const { return _info.GetBufsStateObject().WeedPotion; }
  bool HasAutoWatering() const { return _info.GetBufsStateObject().HasAutoWatering; }
  /// Whether a weed can be seen.
  bool HasWeed() const;

  GardenbedConfig::AllParams GetGardenBedParams() const { return _info.GetSaveParams(); }
  /// Replaces whatever the bed holds. The plant is not slowed for what has happened to it since the save.
  void RestoreFarmGardenBedParams(const GardenbedConfig::AllParams& record);

  // For the tutorial.
  void SetCanBeTapped(bool canBeTapped) { _canBeTapped = canBeTapped; }
  void SetLockWeed(bool locked) { _info.SetLockWeed(locked); }
  void ShowWeedIn5Seconds();
  void PlayBounceOnAddButton();

  /// While its plant or one of its weeds is in the player's hand.
  Observable<bool> somePlantPulledOut;
  /// Raised whenever what is saved of it may have changed.
  Event<> OnChanged;
  /// Raised as a seed goes in, and as a potion is given.
  Event<> OnSown;
  Event<> OnPotion;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void UpdateState();
  void ShowState(const GardenBedStateObject& state);
  bool ShowPlant(const std::string& plantId);
  void PlantGrowUpActions();
  void OnTapAction();
  void ShowDigOutDialog();
  void UpdateSomePulledOutVariable();

  GardenBedDynamicInfo _info;
  Ref<InputController> _input;
  Ref<WeedManager> _weedManager;
  Ref<LeafsParticleScript> _leafEffect;
  Ref<AutoWateringScript> _autoWatering;
  Ref<GardenBedBufs> _bufs;
  Ref<MeshRenderer> _earthMesh;
  bool _canBeTapped = true;
};

}  // namespace plumopal
