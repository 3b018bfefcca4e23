#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class Button;

/// Two moving pictures that explain the greenhouse at the first visit. Each plays to its end once its button is tapped.
class GreenhouseTutorial final : public Component {
 public:
  /// The preference that is 1 once it has been seen to the end.
  static constexpr char kCompletedKey[] = "GreenhouseTutorial";

  struct Setup {
    Ref<Object> tutorParentObject;
    // Both animators have the trigger "Play".
    Ref<Animator> pairVegetablesAnimator;
    Ref<Button> pairOkButton;
    Ref<Animator> setSeedAnimator;
    Ref<Button> setSeedButton;
  };

  explicit GreenhouseTutorial(const Setup& setup) : _view(setup) {}

  void TryStartTutorial();

 private:
  void ShowNextTutor();
  void SwapCanvases() const;
  void InvokeFinishTutorial();
  void FinishTutorial() const;

  Setup _view;
};

}  // namespace plumopal
