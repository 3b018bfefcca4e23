#pragma once

#include "engine/reactive/event.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

/// Makes its element, and whatever is on it, something to tap. It squashes under the finger and springs back.
class Button : public Component, public PointerHandler {
 public:
  struct Setup {
    /// Off for what should not look like a button, such as the shade behind a window.
    bool squashes = true;
  };

  Button() = default;
  explicit Button(const Setup& setup) : _squashes(setup.squashes) {}

  /// The element on its object.
  Element& Box() const { return *_box; }

  Event<>& Clicked() { return _clicked; }
  /// A tap on the button while it is not interactable: it still answers, but does nothing.
  Event<>& Refused() { return _refused; }

  bool IsInteractable() const override { return _isInteractable; }
  /// A button that is not interactable is greyed and swallows its taps.
  void SetInteractable(bool isInteractable);

  void OnPointerDown(const Press& press) override;
  void OnPointerDrag(const Press& press) override;
  void OnPointerExit(const Press& press) override;
  void OnPointerUp(const Press& press) override;
  void OnPointerClick(const Press& press) override;

 protected:
  void OnAttach() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Element* _box = nullptr;
  Event<> _clicked;
  Event<> _refused;
  bool _squashes = true;
  bool _isInteractable = true;
  bool _isHeld = false;
  /// 0 at rest and 1 held down; it swings past both.
  float _depth = 0;
  float _speed = 0;
};

}  // namespace plumopal
