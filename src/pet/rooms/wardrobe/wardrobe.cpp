/*
 * Dresses the pet by editing the inventory's list of worn items in place, so the inventory, not
 * this code, holds the outfit. Changes made by the player's choice raise the event once the list
 * is complete.
 */
#include "pet/rooms/wardrobe/wardrobe.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "core/game_manager.h"
#include "core/model/pet_records.h"
#include "core/state/inventory.h"
#include "meta/achievements/game_event_logger.h"

namespace plumopal::Wardrobe {
namespace {

using Clothes = std::vector<const MWardrobeItem*>;

Clothes& Worn() { return GameManager::Inventory().AppliedItems; }

// Compares ids, not addresses.
bool Lists(const Clothes& clothes, const MWardrobeItem& item) {
  return std::ranges::find(clothes, item.Id, &MWardrobeItem::Id) != clothes.end();
}

bool ShareASlot(const MWardrobeItem& a, const MWardrobeItem& b) {
  return std::ranges::find_first_of(a.Slots, b.Slots) != a.Slots.end();
}

}  // namespace

void ApplyItem(const MWardrobeItem& item) {
  if (IsWorn(item)) {
    std::erase_if(Worn(), [&item](const MWardrobeItem* worn) { return worn->Id == item.Id; });
  } else {
    // An item in slots 1 and 2 takes off whatever is worn in either, but leaves one that is only
    // in slot 3.
    std::erase_if(Worn(), [&item](const MWardrobeItem* worn) { return ShareASlot(*worn, item); });
    // The list keeps the address, so the item must be a lasting record and not a temporary.
    Worn().push_back(&item);
  }
  OnItemChange().Raise();
}

void ClearItems() {
  Worn().clear();
  OnItemChange().Raise();
}

Event<>& OnItemChange() {
  static RunLocal<Event<>> onItemChange;
  return *onItemChange;
}

void DropUnpurchased() {
  if (GameManager::Inventory().HeldOutfit) return;
  std::erase_if(Worn(), [](const MWardrobeItem* worn) { return !IsPurchased(*worn); });
}

void HoldOutfit() { GameManager::Inventory().HeldOutfit = Worn(); }

void ReleaseOutfit() { GameManager::Inventory().HeldOutfit.reset(); }

bool IsWorn(const MWardrobeItem& item) { return Lists(Worn(), item); }

bool IsPurchased(const MWardrobeItem& item) { return Lists(GameManager::Inventory().PurchasedItems, item); }

// An item without events is never unlocked, since any_of finds nothing in an empty list.
bool IsUnlocked(const MWardrobeItem& item) { return std::ranges::any_of(item.Events, GameEventLogger::HasEvent); }

}  // namespace plumopal::Wardrobe
