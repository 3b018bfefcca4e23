#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "core/model/currency_price.h"

namespace plumopal {

class Button;
class CurrencyView;
class Image;
class Sprite;
class Text;

enum class EWardrobeStoreButtonType {
  LOCKED,
  CAN_BE_PURCHASED,
  UNDRESSED,
  DRESSED,
  DRESSED_AND_PURCHASED,
  DRESSED_AND_LOCKED,
};

/// One piece of clothing in the list: a picture to try it on by, and a tag that buys it or tells its state.
class WardrobeStoreButton final : public Component {
 public:
  using Action = std::function<void()>;

  struct Setup {
    Ref<Button> dressButton;
    Ref<Image> buttonImage;
    Ref<Text> buttonName;
    Ref<Image> dressedFrame;
    // The tags, of which one is shown. The first two are the buttons that buy.
    Ref<Image> purchaseImage;
    Ref<Image> lockImage;
    Ref<Image> activeImage;
    Ref<Image> nonActiveImage;
    Ref<Text> buttonPrice;
    Ref<Text> buttonLockedPrice;
    Ref<CurrencyView> currency;
    Ref<CurrencyView> lockedCurrency;
  };

  explicit WardrobeStoreButton(const Setup& setup) : _parts(setup) {}

  /// Once for each button.
  void Init(std::shared_ptr<const Sprite> sprite, MCurrencyPrice price, std::string mainLabel,
            EWardrobeStoreButtonType type, Action onActionClick, Action onDressClick);

 private:
  Setup _parts;
};

}  // namespace plumopal
