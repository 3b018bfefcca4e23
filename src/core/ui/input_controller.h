#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

namespace Ui {

/// Whether the pointer is over the interface.
bool IsClicked();

}  // namespace Ui

/// Detects taps on a scene object with a collider. A drag is no tap, nor is a press that ends on the interface.
class InputController : public Component, public PointerHandler {
 public:
  Event<> OnClick;

  void OnPointerDown(const Press& /*press*/) override { _clickIsCanceled = false; }
  void OnPointerExit(const Press& /*press*/) override { _clickIsCanceled = true; }
  void OnPointerUp(const Press& press) override;

 private:
  bool _clickIsCanceled = false;
};

}  // namespace plumopal
