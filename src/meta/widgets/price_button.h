#pragma once

#include <array>

#include "engine/scene/object.h"
#include "core/model/currency_price.h"

namespace plumopal {

class Button;
class Image;
class Text;

/// Shows the icon of one currency.
class CurrencyView final : public Component {
 public:
  /// In the order of `ECurrency`.
  using Images = std::array<Ref<Image>, 3>;

  explicit CurrencyView(Images images) : _images(std::move(images)) {}

  void SetCurrency(ECurrency currency);

 private:
  Images _images;
};

/// A price on the button of its object.
class PriceButton final : public Component {
 public:
  struct Setup {
    Ref<CurrencyView> currencyView;
    Ref<Text> priceText;
  };

  explicit PriceButton(const Setup& setup) : _currencyView(setup.currencyView), _priceText(setup.priceText) {}

  plumopal::Button& Button() const;
  void SetPrice(MCurrencyPrice price);

 private:
  Ref<CurrencyView> _currencyView;
  Ref<Text> _priceText;
};

}  // namespace plumopal
