/*
 * Builds the store's buttons once and then, at each opening, shows the ones that suit the bed and
 * the kind of store asked for. The animator's state is the source of truth for open and closed:
 * opening, closing and `isOpen` all read it. A tap on a button runs the callback put into its
 * trade here, which leads to the purchase methods. Those deliver to `_currentGardenBed`, so
 * `OpenStore` has to set it before anything can be bought.
 */
#include "farm/store/plant_store.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/bufs_builder.h"
#include "farm/farm_manager.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "farm/plant_scene_abstraction.h"
#include "farm/tutorial/farm_tutorial.h"
#include "meta/warnings/buy_reject_window.h"

namespace plumopal {
namespace {

// The pointers lead into the configuration's seed list and stay valid only as long as that list is
// unchanged.
std::vector<const MSeedItem*> StandardSeedsByLevel() {
  std::vector<const MSeedItem*> seeds;
  for (const MSeedItem& seed : GameModel::Data().Seeds) {
    if (seed.SeedType == ESeedType::STANDARD) seeds.push_back(&seed);
  }
  // A selection sort, which settles the order among the seeds of one level.
  for (auto place = seeds.begin(); place != seeds.end(); ++place) {
    // The swap can carry a seed past others of its level: levels 2a, 2b, 1 become 1, 2b, 2a, where
    // a stable sort would give 1, 2a, 2b. Replacing the loop by a library sort can therefore
    // reorder the shop.
    std::iter_swap(place, std::ranges::min_element(place, seeds.end(), {}, &MSeedItem::Level));
  }
  return seeds;
}

bool HasUseFor(const FarmGardenBed& bed, BufType type) {
  switch (type) {
    case BufType::GROW_POTION: return !bed.HasGrowPotion();
    // Automatic watering makes the water potion pointless as well, so either of them rules it out.
    case BufType::WATER_POTION: return !bed.HasWaterPotion() && !bed.HasAutoWatering();
    case BufType::WEED_POTION: return !bed.HasWeedPotion();
    case BufType::AUTO_WATERING: return !bed.HasAutoWatering();
  }
  return false;
}

}  // namespace

PlantStore::PlantStore(Setup setup)
    : _animator(setup.animator),
      _tradesContainer(setup.tradesContainer),
      _exitButton(setup.exitButton),
      _storeButton(std::move(setup.storeButton)) {}

void PlantStore::OnCreate() {
  _tutorialSeed = AddButton("tutorialSeed", SeedTrade(MSeedItem::TutorialSeed()));
  _tutorialBuff = AddButton("tutorialBuff", PotionTrade(BufsBuilder::TutorialBuf));
  for (const BufType type : BufsBuilder::GetAllBufTypes()) {
    // All potion buttons share one child name; the map by type is what tells them apart.
    _bufsButtons[type] = AddButton("bufsButtons", PotionTrade(type));
  }
  AddSeedButtons();

  _exitButton->Clicked().Subscribe(*this, [] { PlantSceneAbstraction::CloseStore(); });
  isOpen.Subscribe(*this, [this](bool open) { _exitButton->Owner().SetActive(open); });
}

// Polled each frame, so `isOpen` is also true while the panel is between its two states, and turns
// false only when the closed state is reached.
void PlantStore::OnFrame() { isOpen.Set(!_animator->IsInState(CLOSE_STORE_STATE_NAME)); }

StoreButton& PlantStore::AddButton(std::string name, StoreButton::Trade trade) {
  StoreButton& button = *_tradesContainer->AddChild(std::move(name), _storeButton).Get<StoreButton>();
  button.Init(std::move(trade));
  // Starts hidden, as `OpenStore` decides at each opening what is on offer.
  button.Owner().SetActive(false);
  return button;
}

StoreButton::Trade PlantStore::SeedTrade(const MSeedItem& seed) {
  return {.tradeId = seed.Id,
          .tradeSprite = seed.Sprite(),
          .bagBackground = true,
          .price = seed.BuyPrice(),
          .accessLevel = seed.Level,
          .onBuyClick = [this, seed] { BuySeed(seed); },
          .onBuyIgnoreLevel = [this, seed] { BuySeedEarly(seed); }};
}

StoreButton::Trade PlantStore::PotionTrade(BufType type) {
  // No access level and no early purchase are given, so the level stays 0 and `onBuyIgnoreLevel`
  // stays empty.
  return {.tradeId = BufsBuilder::GetBufId(type),
          .tradeSprite = Resources::Load<Sprite>(BufsBuilder::GetBufPath(type)),
          .price = BufsBuilder::GetBufPrice(type),
          .onBuyClick = [this, type] { BuyPotion(type); }};
}

void PlantStore::AddSeedButtons() {
  const auto addHybridsButton = [this] {
    const MSeedItem* mystery = GameModel::GetSeedItem(GreenhouseManager::GENETIC_FAIL_PLANT_ID);
    _hybridsButton = AddButton("hybridsButton", {.tradeSprite = mystery ? mystery->Sprite() : nullptr,
                                                 .bagBackground = true,
                                                 .onBuyClick = [this] { TakeHybrid(); }});
  };
  for (const MSeedItem* seed : StandardSeedsByLevel()) {
    // The hybrids button goes in front of the first locked seed: with A and B unlocked and C
    // locked, the row is A, B, hybrids, C. The check for an existing button keeps it to one. The
    // place is settled at creation and does not move when the player gains levels.
    if (seed->LockedByLevel() && !_hybridsButton) addHybridsButton();
    _seedsButtons.emplace_back(AddButton("seedsButtons", SeedTrade(*seed)));
  }
  // With no locked seed, the button goes to the end. `ShowSeeds` uses it without a null check, so
  // it has to exist in either case.
  if (!_hybridsButton) addHybridsButton();
}

bool PlantStore::OpenStore(StoreType type, GardenBed& bed) {
  if (!_animator->IsInState(CLOSE_STORE_STATE_NAME)) return false;
  _currentGardenBed = bed;
  // Clears what the last opening showed, since the methods below mostly switch on their own
  // buttons and leave the others as they are.
  for (const auto& button : _tradesContainer->Children()) button->SetActive(false);

  if (PlantSceneAbstraction::IsFarm() && !FarmManager::IsTutorialCompleted()) {
    ShowTutorialTrade(type);
  } else if (type != StoreType::BUFS) {
    ShowSeeds(type == StoreType::PLANT_SEEDS_WITH_HYBRIDS);
  } else if (!ShowPotions()) {
    // Leaves before the trigger, so the panel stays closed when no potion is of use. The current
    // bed has already been replaced by then.
    return false;
  }
  _animator->SetTrigger(AnimatorKeys::openStoreId);
  // Allows one purchase for this opening; `IsSelling` refuses further ones once `Pay` has set the
  // flag.
  _somethingAlreadyPurchased = false;
  return true;
}

void PlantStore::ShowTutorialTrade(StoreType type) {
  if (type == StoreType::BUFS) {
    _tutorialBuff->Owner().SetActive(true);
    FarmTutorial::TutorialBuffStoreOpened();
  } else {
    _tutorialSeed->Owner().SetActive(true);
    FarmTutorial::TutorialSeedStoreOpened();
  }
}

void PlantStore::ShowSeeds(bool withHybrids) {
  for (const Ref<StoreButton>& button : _seedsButtons) button->Owner().SetActive(true);
  _hybridsButton->Owner().SetActive(withHybrids && GetHybridSeedsCount() > 0);
  _hybridsButton->SetTradeCount(GetHybridSeedsCount());
}

bool PlantStore::ShowPotions() {
  const auto* bed = _currentGardenBed->Owner().Get<FarmGardenBed>();
  bool isAnyShown = false;
  for (const auto& [type, button] : _bufsButtons) {
    // A bed without a `FarmGardenBed` component gets no potion at all, and the store then does not
    // open.
    const bool isShown = bed && HasUseFor(*bed, type);
    button->Owner().SetActive(isShown);
    isAnyShown |= isShown;
  }
  return isAnyShown;
}

bool PlantStore::CloseStore() {
  // A panel that is still sliding in is refused too, so a caller has to look at the result.
  if (!_animator->IsInState(OPEN_STORE_STATE_NAME)) return false;
  // A plant that ripens closes the store, and a potion still on offer would then be paid for in vain.
  BuyRejectWindow::CloseStatic();
  _animator->SetTrigger(AnimatorKeys::closeStoreId);
  FarmTutorial::TutorialStoreJustClosed();
  return true;
}

int PlantStore::GetHybridSeedsCount() { return static_cast<int>(GameManager::Inventory().Seeds.size()); }

}  // namespace plumopal
