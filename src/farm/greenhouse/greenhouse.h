#pragma once

#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "farm/beds/garden_bed.h"

namespace plumopal {

class ButtonCanvasScript;
class CrossingShow;
class GeneticStartDialogScript;
class PlantStore;

/// One of the two pots. It shows the seed's default plant, which does not grow.
class GreenhouseGardenBed final : public GardenBed {
 public:
  using GardenBed::GardenBed;

  void SetSeed(const std::string& seedId) override;

  Event<> OnSown;

 private:
  void OnStart() override;
};

/// The greenhouse scene: offers the crossing as soon as both pots are sown, and refunds the seeds of one that never
/// starts.
class Greenhouse final : public Singleton<Greenhouse> {
 public:
  struct Setup {
    Ref<GreenhouseGardenBed> bed0;
    Ref<GreenhouseGardenBed> bed1;
    Ref<PlantStore> store;
    Ref<ButtonCanvasScript> buttonCanvas;
    Ref<GeneticStartDialogScript> geneticStartScript;
    Ref<CrossingShow> crossingShow;
  };

  explicit Greenhouse(const Setup& setup);

  /// Notes the seed that has been bought for the bed.
  void SetSeed(const GreenhouseGardenBed& bed, std::string seedId);

  const Ref<PlantStore> store;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  bool IsReadyToCross() const;
  void StartCrossing();
  void CancelCrossing();
  void RefundSeeds();

  Ref<ButtonCanvasScript> _buttonCanvas;
  Ref<GreenhouseGardenBed> _bed0;
  Ref<GreenhouseGardenBed> _bed1;
  Ref<GeneticStartDialogScript> _geneticStartScript;
  Ref<CrossingShow> _crossingShow;
  // Paid for and not yet handed to a crossing.
  std::string _seed0;
  std::string _seed1;
};

}  // namespace plumopal
