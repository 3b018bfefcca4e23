#pragma once

#include <functional>

#include "core/model/currency_price.h"
#include "core/ui/window.h"

namespace plumopal {

class Button;
class PriceButton;

/// Asks before clothes are bought.
class WardrobeConfirm final : public Window {
 public:
  struct Setup {
    /// Shows the price.
    Ref<PriceButton> buttonOk;
    Ref<Button> buttonCancel;
    Ref<Button> buttonBg;
  };

  explicit WardrobeConfirm(const Setup& setup) : _parts(setup) {}

  void SetPrice(MCurrencyPrice price);
  /// Runs at most once, after the window has closed.
  void SetOnOk(std::function<void()> action) { _onOk = std::move(action); }

 private:
  void OnCreate() override;
  void Accept();

  Setup _parts;
  std::function<void()> _onOk;
};

}  // namespace plumopal
