#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace plumopal {

/// Tells of the press itself, for what must not wait for the release, and of its moves and its end.
class ButtonEvents final : public Component, public PointerHandler {
 public:
  Event<> OnPointerDownEvent;
  Event<> OnPointerDragEvent;
  Event<> OnPointerUpEvent;

  void OnPointerDown(const Press& /*press*/) override { OnPointerDownEvent.Raise(); }
  void OnPointerDrag(const Press& /*press*/) override { OnPointerDragEvent.Raise(); }
  void OnPointerUp(const Press& /*press*/) override { OnPointerUpEvent.Raise(); }
};

/// The mark that draws attention to a button.
class ButtonRedMarker final : public Component {
 public:
  struct Setup {
    Ref<Image> redMarker;
  };

  explicit ButtonRedMarker(const Setup& setup) : _redMarker(setup.redMarker) {}

  void SetMarkerEnabled(bool enable) { _redMarker->Owner().SetActive(enable); }

 private:
  Ref<Image> _redMarker;
};

/// Plays an effect at each click of the button on its object, and the refusal at each tap while it is greyed.
class ButtonSound final : public Component {
 public:
  struct Setup {
    std::string clip = "Sounds/Ui/tap";
  };

  ButtonSound() : ButtonSound(Setup{}) {}
  explicit ButtonSound(Setup setup) : _clip(std::move(setup.clip)) {}

 private:
  void OnCreate() override;

  std::string _clip;
};

/// One of a row of tabs: its button, and the picture that shows while it is the chosen one.
class ButtonSwitcher final : public Component {
 public:
  struct Setup {
    Ref<Image> activationSprite;
    Ref<plumopal::Button> button;
  };

  explicit ButtonSwitcher(const Setup& setup) : ActivationSprite(setup.activationSprite), Button(setup.button) {}

  const Ref<Image> ActivationSprite;
  const Ref<plumopal::Button> Button;
};

}  // namespace plumopal
