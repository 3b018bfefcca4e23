#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "core/model/currency_price.h"

namespace plumopal {

class Button;
class Image;
class Sprite;
class Text;

/// One trade of the plant store. Every tap costs the pet energy, whatever comes of it.
class StoreButton final : public Component {
 public:
  struct Setup {
    Ref<Image> mainImageWihtoutBag;
    Ref<Image> bagImage;
    Ref<Image> mainImageInBag;
    Ref<Image> countBackImage;
    Ref<Text> countText;
    Ref<Image> lockImage;
    Ref<Text> lockText;
    Ref<Button> button;
    Ref<Text> priceText;
    Ref<Image> defaultCurrencyImage;
    Ref<Image> premiumCurrencyImage;
    /// Stands for the price of what is free.
    Ref<Image> spadeImage;
  };

  struct Trade {
    std::string tradeId;
    std::shared_ptr<const Sprite> tradeSprite;
    bool bagBackground = false;
    MCurrencyPrice price;
    int accessLevel = 0;
    std::function<void()> onBuyClick;
    /// In place of `onBuyClick` while the player is below the level; may be empty.
    std::function<void()> onBuyIgnoreLevel;
  };

  explicit StoreButton(const Setup& setup) : _view(setup) {}

  void Init(Trade trade);
  /// No count is shown for 0.
  void SetTradeCount(int count);

  const std::string& TradeId() const { return _trade.tradeId; }
  int AccessLevel() const { return _trade.accessLevel; }
  bool IsLocked() const;

 private:
  void SetTradePrice(MCurrencyPrice price);
  void UpdateLock(int userLevel);
  void TryBuy() const;

  Setup _view;
  Trade _trade;
};

}  // namespace plumopal
