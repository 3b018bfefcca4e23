#pragma once

#include <functional>
#include <string>

#include "engine/scene/singleton.h"
#include "core/model/currency_price.h"
#include "core/ui/window.h"

namespace plumopal {

class Button;
class PriceButton;
class Text;

/// Says why something cannot be bought, and may offer another price.
/// It never pays: the price button closes it and runs the callback. It also closes with the scene that asked for it.
class BuyRejectWindow final : public Singleton<BuyRejectWindow, Window> {
 public:
  using Action = std::function<void()>;

  struct Setup {
    Ref<Text> msg;
    Ref<Button> close;
    Ref<PriceButton> priceButton;
  };

  explicit BuyRejectWindow(const Setup& setup)
      : _msg(setup.msg), _close(setup.close), _priceButton(setup.priceButton) {}

  static void ShowStatic(std::string message, MCurrencyPrice price, Action callback);
  /// With a price of `count` crystals.
  static void ShowStatic(std::string message, int count, Action callback);
  static void ShowMessageOnly(std::string message);
  static void ShowLowLevel(int level, MCurrencyPrice price, Action callback);
  /// Offers the same number in crystals.
  static void ShowNotEnoughCoins(int value, Action callback);
  static void ShowNotEnoughCoins(MCurrencyPrice price, Action callback) { ShowNotEnoughCoins(price.Value, callback); }
  static void ShowNotEnoughTickets();
  static void CloseStatic() { Instance().Close(); }

 private:
  void OnCreate() override;
  void DoClose() override { _callback = nullptr; }
  void Accept();

  Ref<Text> _msg;
  Ref<Button> _close;
  Ref<PriceButton> _priceButton;
  Action _callback;
};

}  // namespace plumopal
