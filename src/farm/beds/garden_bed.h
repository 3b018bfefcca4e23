#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace plumopal {

class GardenBedUiButtons;
class Plant;

/// A place for one plant, on the farm or in the greenhouse, with its overlay of buttons.
/// A subclass that overrides `OnCreate` or `OnStart` calls this class's too.
class GardenBed : public Component {
 public:
  struct Setup {
    /// On the scene's button canvas.
    Ref<GardenBedUiButtons> buttons;
    /// Adds a plant with the model at that resource path to the bed; null when there is no such model.
    std::function<Plant*(Object& bed, const std::string& path)> addPlant;
  };

  explicit GardenBed(Setup setup) : buttons(setup.buttons), _addPlant(std::move(setup.addPlant)) {}

  /// Whether a plant is shown.
  bool HasPlant() const { return static_cast<bool>(plant); }
  /// Empty without a plant.
  std::string GetPlantId() const;
  /// In seconds; 0 without a plant.
  int GetPlantGrowTime() const;

  /// Shows the seed's default plant. An unknown seed plants nothing.
  virtual void SetSeed(const std::string& seedId);
  /// False when there was no plant.
  virtual bool DigOutPlant();

  const Ref<GardenBedUiButtons> buttons;
  /// Null while the bed is empty.
  Ref<Plant> plant;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Shows the plant. False, with the reason in the log, when it cannot.
  bool SetPlant(const std::string& plantId);

 private:
  void OnAddButtonClick();

  std::function<Plant*(Object&, const std::string&)> _addPlant;
};

}  // namespace plumopal
