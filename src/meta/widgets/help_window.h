#pragma once

#include "engine/ui/button.h"

namespace plumopal {

/// A page of help that its close button puts away.
class HelpWindow final : public Component {
 public:
  struct Setup {
    Ref<Button> closeButton;
    Ref<Object> canvas;
  };

  explicit HelpWindow(const Setup& setup) : _closeButton(setup.closeButton), _canvas(setup.canvas) {}

 private:
  void OnStart() override {
    _closeButton->Clicked().Subscribe(*this, [this] { _canvas->SetActive(false); });
  }

  Ref<Button> _closeButton;
  Ref<Object> _canvas;
};

}  // namespace plumopal
