#pragma once

#include <array>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;

/// The plate at a bed on which the potions that its plant has been given stand.
class GardenBedBufs final : public Component {
 public:
  // In seconds.
  static constexpr float SPIN_SHOW_OFFSET = 0.5f;
  static constexpr float HIDE_OFFSET = 0.5f;

  struct Setup {
    /// Takes the triggers "Show" and "Hide", and has the state "spin".
    Ref<Animator> tableAnimator;
    // The bottles, which start inactive.
    Ref<Object> growPotion;
    Ref<Object> waterPotion;
    Ref<Object> weedPotion;
  };

  explicit GardenBedBufs(const Setup& setup)
      : _tableAnimator(setup.tableAnimator), _bottles{{{setup.growPotion}, {setup.waterPotion}, {setup.weedPotion}}} {}

  void SetPotionsVisible(bool grow, bool water, bool weed);

 private:
  struct Bottle {
    Ref<Object> object;
    /// Shown, or about to be.
    bool isWanted = false;
    Subscription arrival;
  };

  void HidePlate();
  void HideAllPotions();
  static void SetWanted(Bottle& bottle, bool isWanted);

  Ref<Animator> _tableAnimator;
  std::array<Bottle, 3> _bottles;
  bool _plateState = false;
  bool _hideInProcess = false;
};

}  // namespace plumopal
