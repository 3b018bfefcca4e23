#pragma once

#include "engine/reactive/event.h"

namespace plumopal {

class MWardrobeItem;

/// Dresses the pet by changing the inventory's worn items. Every item is a record of the configuration.
namespace Wardrobe {

/// Takes the item off when it is worn; otherwise puts it on in place of whatever shares a slot with it.
void ApplyItem(const MWardrobeItem& item);
void ClearItems();
/// Raised by the two above.
Event<>& OnItemChange();

/// Takes off what was only being tried on. Raises nothing. Nothing comes off while the outfit is held.
void DropUnpurchased();

/// Keeps the player's own outfit aside while the game dresses the pet in a costume for a show, bought or not:
/// until `ReleaseOutfit`, saves store the held outfit as worn.
void HoldOutfit();
void ReleaseOutfit();

bool IsWorn(const MWardrobeItem& item);
bool IsPurchased(const MWardrobeItem& item);
/// Whether one of the events that put it on sale has happened.
bool IsUnlocked(const MWardrobeItem& item);

}  // namespace Wardrobe
}  // namespace plumopal
