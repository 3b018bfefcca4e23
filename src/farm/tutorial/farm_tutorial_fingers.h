#pragma once

#include "engine/scene/object.h"
#include "farm/tutorial/farm_tutorial.h"

namespace plumopal {

/// Shows the hand that belongs to the tutorial's step.
class FarmTutorialFingers final : public Component {
 public:
  struct Setup {
    /// The place that the hands over a bed point at. It is moved to the bed that the player has chosen.
    Ref<Object> bedAnchor;
    Ref<Object> addButtonFinger;
    Ref<Object> selectStoreItemFinger;
    Ref<Object> plantTapFinger;
    Ref<Object> dragCanFinger;
    Ref<Object> dragWeedFinger;
  };

  explicit FarmTutorialFingers(const Setup& setup) : _view(setup) {}

  void SetCurrentStep(FarmTutorial::NextExpectedAction step);

 private:
  void OnCreate() override { ShowOnly(nullptr); }
  void OnFrame() override;
  Ref<Object> FingerFor(FarmTutorial::NextExpectedAction step) const;
  void ShowOnly(const Ref<Object>& shown);

  Setup _view;
};

}  // namespace plumopal
