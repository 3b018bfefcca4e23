/*
 * Fills one entry of the clothes list in a single call: both price tags get the same price and
 * currency, and the entry's type then picks the tag that shows and whether the frame does.
 */
#include "pet/rooms/wardrobe/wardrobe_store_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/widgets/price_button.h"

namespace plumopal {

void WardrobeStoreButton::Init(std::shared_ptr<const Sprite> sprite, MCurrencyPrice price, std::string mainLabel,
                               EWardrobeStoreButtonType type, Action onActionClick, Action onDressClick) {
  using enum EWardrobeStoreButtonType;
  _parts.buttonImage->SetSprite(std::move(sprite));
  _parts.buttonName->SetValue(std::move(mainLabel));
  for (const auto& text : {_parts.buttonPrice, _parts.buttonLockedPrice}) text->SetValue(std::to_string(price.Value));
  for (const auto& view : {_parts.currency, _parts.lockedCurrency}) view->SetCurrency(price.Currency);

  // DRESSED shares the purchase tag with CAN_BE_PURCHASED and adds the frame; DRESSED_AND_LOCKED
  // does the same with the lock tag of LOCKED.
  _parts.purchaseImage->Owner().SetActive(type == CAN_BE_PURCHASED || type == DRESSED);
  _parts.lockImage->Owner().SetActive(type == LOCKED || type == DRESSED_AND_LOCKED);
  _parts.activeImage->Owner().SetActive(type == DRESSED_AND_PURCHASED);
  _parts.nonActiveImage->Owner().SetActive(type == UNDRESSED);
  _parts.dressedFrame->Owner().SetActive(type == DRESSED || type == DRESSED_AND_PURCHASED ||
                                         type == DRESSED_AND_LOCKED);

  _parts.dressButton->Clicked().Subscribe(*this, std::move(onDressClick));
  for (const auto& tag : {_parts.purchaseImage, _parts.lockImage}) {
    // Copied, not moved, since both tags need the action.
    tag->Owner().Get<Button>()->Clicked().Subscribe(*this, onActionClick);
  }
}

}  // namespace plumopal
