#pragma once

#include <functional>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class Button;
class FoodItem;
struct MFoodItem;

/// A plate: its add button while it is empty, and what its food does to the pet's hunger.
class PlateController final : public Component {
 public:
  struct Setup {
    Ref<Button> addBtn;
    Ref<FoodItem> foodItem;
  };

  /// The least that a food priced in coins gives.
  static constexpr float MinFoodEnergy = 5;

  explicit PlateController(const Setup& setup);

  /// The points of hunger that the food stills after the tutorial. What coins buy gives less as the player outgrows it.
  static float HungerAmount(const MFoodItem& model, int playerLevel);

  /// `onEat` runs once, when the pet has accepted the food.
  void AddFood(const MFoodItem& model, std::function<void()> onEat);
  /// False, and nothing has changed, when the pet is full or has a more urgent need.
  bool DoEat(const MFoodItem& model);

  bool IsEmpty() const;
  /// The add button never shows during the main tutorial.
  void SetIsBtnActive(bool isActive);

  /// Empty once the pet has accepted the food.
  std::string FoodId;
  /// The tutorial's hand, which the first meal sends away.
  Ref<Object> Hand;
  Event<PlateController> OnAddBtnClick;

 private:
  void OnStart() override;
  void FinishHungerStep();

  Ref<Button> _addBtn;
  Ref<FoodItem> _foodItem;
  std::function<void()> _onEat;
};

}  // namespace plumopal
