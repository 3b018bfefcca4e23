#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace plumopal {

/// A button that each tap turns on or off.
class Toggle final : public Button {
 public:
  struct Setup {
    Image::Setup background;
    /// Lies over the background while the toggle is on.
    Image::Setup mark;
    float markMargin = 0;
    bool isOn = false;
  };

  explicit Toggle(Setup setup) : _setup(std::move(setup)) {}

  bool IsOn() const { return _setup.isOn; }
  void SetOn(bool isOn);
  /// Raised by every change, whether the player or the game made it.
  Event<bool>& Changed() { return _changed; }

 private:
  void OnAttach() override;
  void OnPointerClick(const Press& press) override;

  Setup _setup;
  Ref<Object> _mark;
  Event<bool> _changed;
};

}  // namespace plumopal
