// The records' operations that depend on who is playing. They need the player's data to be loaded.

#include <algorithm>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "meta/achievements/game_event_logger.h"

namespace plumopal {
namespace {

int PlayerLevel() { return GameManager::Profile().Level.Value(); }

// The blocked list wins, and an empty allowed list admits every country that is not blocked. With
// "DE" blocked and "DE" and "FR" allowed, DE is refused, FR passes and IT is refused. A player
// without a known country counts as "", which a list of allowed country codes does not match.
bool IsAllowedHere(const std::vector<std::string>& blocked, const std::vector<std::string>& allowed) {
  const std::string country = GameManager::Profile().Country.value_or("");
  return std::ranges::count(blocked, country) == 0 && (allowed.empty() || std::ranges::count(allowed, country) > 0);
}

}  // namespace

int MCurrencyPrice::GetPriceIncreasedByLevelLock(int priceValue, int tradeLockLevel) {
  return GetPriceIncreasedByLevelLock(priceValue, tradeLockLevel, PlayerLevel());
}

// A price in coins comes back unchanged; the level raises premium prices only.
MCurrencyPrice MCurrencyPrice::LevelLockIncrease(int priceLockLevel) const {
  return IsPremiumPrice() ? CreatePremiumPrice(GetPriceIncreasedByLevelLock(Value, priceLockLevel)) : *this;
}

// The amount must become a premium price first, or LevelLockIncrease would return it without the
// increase.
MCurrencyPrice MFoodItem::IgnoreLevelPrice() const {
  return MCurrencyPrice::CreatePremiumPrice(PremiumPrice).LevelLockIncrease(Level);
}

// Reaching the level is enough: a seed of level 5 is locked at 4 and open at 5.
bool MSeedItem::LockedByLevel() const { return PlayerLevel() < Level; }

bool MCartoon::IsCartoonViewAllowed() const { return IsAllowedHere(BlockViewRegion, AllowViewRegion); }

bool MCartoon::IsCartoonDownloadAllowed() const { return IsAllowedHere(BlockDownRegion, AllowDownRegion); }

bool MAchiev::IsTaken() const { return GameEventLogger::GetEvent(EventId) >= Count; }

std::vector<const MWardrobeItem*> MAchiev::GetRelevantWardrobeItems() const {
  // Clothes unlock the first time an event happens, so a cup that asks for more than one comes too
  // late to bring any.
  if (Count > 1) return {};
  // The cup's own event is left out, since it may have happened already. An item unlocked by
  // events A or B belongs to the cup for A only until B has happened.
  const auto unlockedItBefore = [this](const std::string& event) {
    return event != EventId && GameEventLogger::HasEvent(event);
  };
  std::vector<const MWardrobeItem*> clothes;
  for (const MWardrobeItem& item : GameModel::Data().WardrobeItems) {
    if (std::ranges::count(item.Events, EventId) > 0 && std::ranges::none_of(item.Events, unlockedItBefore)) {
      // These pointers lead to the model's own records; the caller does not own them.
      clothes.push_back(&item);
    }
  }
  return clothes;
}

}  // namespace plumopal
