#pragma once

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace plumopal {

class Animator;
class Button;
class Text;

/// The first screen: the privacy notice until it has been confirmed once, and a short intro ever after.
class StartManager final : public Component {
 public:
  struct Setup {
    Ref<Button> nextButton;
    Ref<Button> policyButton;
    Ref<Animator> animator;
    Ref<Text> headerText;
    Ref<Text> descriptionText;
    Ref<Text> nextText;
    Ref<Text> policyButtonText;
  };

  explicit StartManager(const Setup& setup) : _setup(setup) {}

  static bool IsNeedNotify();

 private:
  void OnStart() override;

  void ApplyTranslation() const;
  void Confirm();
  static void OpenPolicy();
  Routine PlayIntro();
  Routine ShowNotice();
  Until Reached(const char* state) const;

  Setup _setup;
  bool _nextClicked = false;
};

}  // namespace plumopal
