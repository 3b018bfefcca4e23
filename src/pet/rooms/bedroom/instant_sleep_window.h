#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "core/model/currency_price.h"
#include "core/ui/window.h"

namespace plumopal {

class Button;
class PriceButton;
class ProgressBar;

/// Sells the elixir that gives the pet half a night's rest at once.
class InstantSleepWindow final : public Singleton<InstantSleepWindow, Window> {
 public:
  struct Setup {
    Ref<PriceButton> priceButton;
    Ref<Button> close;
    /// Shows the pet's rest, 0..1.
    Ref<ProgressBar> rest;
  };

  explicit InstantSleepWindow(const Setup& setup)
      : _priceButton(setup.priceButton), _close(setup.close), _rest(setup.rest) {}

  void Show() override;

  /// The pet has drunk one.
  Event<> OnApplied;

 private:
  void OnCreate() override;
  void OnTirednessChanged(float level);
  void Buy();
  /// False when the money is short. A pet that needs something else first shows that, and nothing is charged.
  bool TryToSell(MCurrencyPrice price);
  void ApplySleepPotion();

  Ref<PriceButton> _priceButton;
  Ref<Button> _close;
  Ref<ProgressBar> _rest;
  MCurrencyPrice _price;
};

}  // namespace plumopal
