#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class FridgeController;
class InputController;
class PlateController;
struct MFoodItem;

/// The kitchen: sells food from the fridge onto the plates, and remembers what is left on them.
/// Every `MFoodItem` here is a record of the configuration.
class KitchenHandler final : public Component {
 public:
  struct Setup {
    Ref<InputController> livingroomDoor;
    Ref<FridgeController> fridge;
    /// Shows the plates beside the open fridge.
    Ref<Animator> trayAnimator;
    /// At least three; the tutorial's meal is served on the second.
    std::vector<Ref<PlateController>> plates;
    Ref<Object> hand;
    Ref<Animator> handAnim;
  };

  explicit KitchenHandler(Setup setup);

  /// The fridge's order: what the shop has for the player's level, then the rest, each by level. Negative when `left`
  /// comes first, and 0 for a tie.
  static int FoodCompare(const MFoodItem& left, const MFoodItem& right);

 private:
  void OnStart() override;
  void OnFrame() override;

  void FillFridge();
  void RestorePlates();
  void ShowTutorial();
  /// Serves the food that a level has granted, if a plate is free for it.
  void GetFreeFood();

  void OnOpenDoor(const PlateController& plate);
  void OnCloseDoor();

  /// The player's choice in the fridge: takes an owned piece, or buys one, or offers it for crystals.
  void AddFood(const MFoodItem& model);
  void BuyFood(const MFoodItem& model);
  /// Offers the food for `price` crystals.
  void ShowModal(const std::string& msg, const MFoodItem& model, int price);
  void AddToPlate(const MFoodItem& model);
  /// The number of plates when all are full.
  std::size_t FirstEmptyPlate() const;
  bool HasEmptyPlate() const { return FirstEmptyPlate() < _plates.size(); }

  Ref<InputController> _livingroomDoor;
  Ref<FridgeController> _fridge;
  Ref<Animator> _trayAnimator;
  std::vector<Ref<PlateController>> _plates;
  Ref<Object> _hand;
  Ref<Animator> _handAnim;

  /// The plate that receives the next food, if it is empty.
  std::size_t _startIndex = 0;
};

}  // namespace plumopal
