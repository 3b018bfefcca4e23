/*
 * Carries out the purchases of the store, from the tap to the delivery at the current bed. Seeds,
 * potions and hybrids all end in `Pay`, which takes the money, marks the opening as used, delivers
 * and closes the store. When a purchase cannot go straight through, `Offer` wraps it as an action
 * for the reject window, to be run if the player accepts.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "core/game_manager.h"
#include "core/model/farm_records.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/bufs_builder.h"
#include "farm/plant_scene_abstraction.h"
#include "farm/store/plant_store.h"
#include "farm/tutorial/farm_tutorial.h"
#include "meta/warnings/buy_reject_window.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

/// As the analytics know it.
std::string NameOf(BufType type) {
  // The order must follow the values of `BufType`, which serve as the index. A value beyond the
  // fourth name makes `at` throw.
  constexpr std::array kNames{"GROW_POTION", "WATER_POTION", "WEED_POTION", "AUTO_WATERING"};
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace

bool PlantStore::IsSelling() const {
  return !_somethingAlreadyPurchased && _animator->IsInState(OPEN_STORE_STATE_NAME);
}

bool PlantStore::Pay(MCurrencyPrice price, const Action& deliver) {
  if (!GameManager::Profile().Buy(price)) return false;
  // Set before the listeners and the delivery run, so that a further tap during them or while the
  // panel closes cannot buy a second time.
  _somethingAlreadyPurchased = true;
  OnBought.Raise();
  deliver();
  PlantSceneAbstraction::CloseStore();
  return true;
}

void PlantStore::Buy(const std::string& id, MCurrencyPrice price, MCurrencyPrice forcePrice, const Action& deliver) {
  // Two cases end here: the store is not selling, which passes silently, or the payment went
  // through. What follows is for a player short of money.
  if (!IsSelling() || Pay(price, deliver)) return;
  if (!price.IsNormalPrice()) return OnRefused.Raise();
  BuyRejectWindow::ShowNotEnoughCoins(forcePrice, Offer(MCurrencyPrice::CreatePremiumPrice(forcePrice.Value), deliver));
  AnalyticsManager::SeedBuyLowMoney(id);
}

PlantStore::Action PlantStore::Offer(MCurrencyPrice price, Action deliver) {
  return [this, price, deliver = std::move(deliver)] {
    // Checked again because time passes before the player answers; by then the store may have
    // closed, and the offer does nothing. A failed payment here leads to a refusal and not to
    // another offer.
    if (IsSelling() && !Pay(price, deliver)) OnRefused.Raise();
  };
}

void PlantStore::BuySeed(const MSeedItem& seed) {
  Buy(seed.Id, seed.BuyPrice(), seed.IgnoreLevelBuyPrice(), [this, id = seed.Id] { SetSeedToCurrentGardenBed(id); });
}

void PlantStore::BuySeedEarly(const MSeedItem& seed) {
  if (!IsSelling()) return;
  // A free early price stands for a seed that cannot be had early, not for a gift.
  if (seed.IgnoreLevelBuyPrice().IsFree()) return OnRefused.Raise();
  // The same raised price is shown in the window and charged by the offer.
  const MCurrencyPrice price = seed.IgnoreLevelBuyPrice().LevelLockIncrease(seed.Level);
  BuyRejectWindow::ShowLowLevel(seed.Level, price,
                                Offer(price, [this, id = seed.Id] { SetSeedToCurrentGardenBed(id); }));
  AnalyticsManager::SeedBuyLowLevel(seed.Id);
}

void PlantStore::BuyPotion(BufType type) {
  Buy(NameOf(type), BufsBuilder::GetBufPrice(type), BufsBuilder::GetBufForcePrice(type),
      [this, type] { SetBufToCurrentGardenBed(type); });
}

void PlantStore::TakeHybrid() {
  if (!IsSelling()) return;
  // Goes through `Pay` although it is free, so that it uses up the opening and closes the store
  // like any purchase.
  Pay(MCurrencyPrice::Free(), [this] {
    // The newest seed waits until it is the only one.
    std::vector<std::string>& stock = GameManager::Inventory().Seeds;
    // The upper bound is exclusive: of three seeds, `Range(0, 2)` draws index 0 or 1. The stock
    // must not be empty, which `ShowSeeds` sees to by hiding the button at a count of 0.
    const auto drawn = stock.begin() + Random::Shared().Range(0, GetHybridSeedsCount() - 1);
    // The id has to be taken out before `erase` destroys or overwrites the element.
    const std::string seedId = std::move(*drawn);
    stock.erase(drawn);
    SetSeedToCurrentGardenBed(seedId);
  });
}

void PlantStore::SetSeedToCurrentGardenBed(const std::string& seedId) {
  _currentGardenBed->SetSeed(seedId);
  FarmTutorial::TutorialStoreSeedItemSelected();
}

void PlantStore::SetBufToCurrentGardenBed(BufType type) {
  _currentGardenBed->Owner().Get<FarmGardenBed>()->AddBuff(type);
  FarmTutorial::TutorialStoreBuffItemSelected();
}

}  // namespace plumopal
