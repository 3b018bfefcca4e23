#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "farm/farm_manager.h"

namespace plumopal {

class Basket;
class ButtonCanvasScript;
class Collider;
class FarmGardenBed;
class FarmTutorial;
class LeafsParticleScript;
class PlantStore;
class SellScript;
class WateringPot;

/// The farm scene. It restores the beds from the inventory and from then on keeps the inventory up to date with them,
/// so that every save holds them as they are. The tutorial plays on empty beds, which are not saved.
class Garden final : public Singleton<Garden> {
 public:
  using Beds = std::array<Ref<FarmGardenBed>, FarmManager::GARDEN_BED_COUNT>;

  struct Setup {
    Beds beds;
    Ref<PlantStore> store;
    Ref<SellScript> sellDialog;
    Ref<WateringPot> wateringPot;
    Ref<Basket> plantBasket;
    Ref<Collider> basketCollider;
    Ref<LeafsParticleScript> basketLeafEffect;
    Ref<ButtonCanvasScript> buttonCanvas;
    Ref<FarmTutorial> tutorial;
  };

  explicit Garden(const Setup& setup);

  const Beds& AllBeds() const { return _beds; }
  bool IsBasketOn(const Ray& ray) const;
  void PlayBasketEffect();

  // For the tutorial.
  void PlayBounceOnAllAddButtons();
  void SetAllPlantTapsEnabled(bool enable);
  void ShowWeedIn5Seconds();
  void LockAllWeed(bool locked);
  /// Brings back the beds that the save held before the tutorial, and starts saving the beds.
  void TakeOverFromTutorial();

  static void PlayPlantDigOutSound();
  static void PlayBasketSound();
  static void PlayLeafsNoise();
  static void PlayStretchSound();
  static void PlayWeedSound();
  static void PlayGrownSound();

  const Ref<PlantStore> store;
  const Ref<SellScript> sellDialog;
  const Ref<WateringPot> wateringPot;
  const Ref<Basket> plantBasket;
  const Ref<ButtonCanvasScript> buttonCanvas;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void LoadGarden();
  void PlantFreeSeed();
  void StartSaving();
  void SaveGarden() const;
  /// Null when every bed that the player may use is planted.
  FarmGardenBed* GetFreeBed() const;
  void SetGardenBedLocks(int level);

  Beds _beds;
  Ref<Collider> _basketCollider;
  Ref<LeafsParticleScript> _basketLeafEffect;
  Ref<FarmTutorial> _tutorial;
};

}  // namespace plumopal
