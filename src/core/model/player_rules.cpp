// The records' operations that depend on who is playing. They need the player's data to be loaded.

#include <algorithm>

#include "core/game_manager.h"
#include "core/model/model_document.h"
#include "core/state/profile.h"

namespace plumopal {
namespace {

int PlayerLevel() { return GameManager::Profile().Level.Value(); }

bool IsAllowedHere(const std::vector<std::string>& blocked, const std::vector<std::string>& allowed) {
  const std::string country = GameManager::Profile().Country.value_or("");
  return std::ranges::count(blocked, country) == 0 && (allowed.empty() || std::ranges::count(allowed, country) > 0);
}

}  // namespace

int MCurrencyPrice::GetPriceIncreasedByLevelLock(int priceValue, int tradeLockLevel) {
  return GetPriceIncreasedByLevelLock(priceValue, tradeLockLevel, PlayerLevel());
}

MCurrencyPrice MCurrencyPrice::LevelLockIncrease(int priceLockLevel) const {
  return IsPremiumPrice() ? CreatePremiumPrice(GetPriceIncreasedByLevelLock(Value, priceLockLevel)) : *this;
}

MCurrencyPrice MFoodItem::IgnoreLevelPrice() const {
  return MCurrencyPrice::CreatePremiumPrice(PremiumPrice).LevelLockIncrease(Level);
}

bool MSeedItem::LockedByLevel() const { return PlayerLevel() < Level; }

bool MCartoon::IsCartoonViewAllowed() const { return IsAllowedHere(BlockViewRegion, AllowViewRegion); }

bool MCartoon::IsCartoonDownloadAllowed() const { return IsAllowedHere(BlockDownRegion, AllowDownRegion); }

bool MAchiev::IsTaken() const {
  const int* count = GameManager::Profile().Events.Find(EventId);
  return (count ? *count : 0) >= Count;
}

}  // namespace plumopal
