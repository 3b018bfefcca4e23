/*
 * Fills the shop with one cell for each item of the active category and gives it two callbacks,
 * for buying and for wearing. Buying passes through the confirm window to BuyItem, which shows a
 * tip, completes the sale or offers the premium price. Wearing an item and completing a sale both
 * rebuild the whole list, because a cell's type and place are worked out only then from the
 * wardrobe's state.
 */
#include "pet/rooms/wardrobe/wardrobe_handler.h"

#include <algorithm>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/model/record_fields.h"
#include "core/plumo_scene_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "core/ui/button_add_ons.h"
#include "core/ui/localization.h"
#include "meta/hud/main_ui.h"
#include "meta/warnings/buy_reject_window.h"
#include "pet/rooms/wardrobe/wardrobe.h"
#include "pet/rooms/wardrobe/wardrobe_confirm.h"
#include "pet/rooms/wardrobe/wardrobe_store_button.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

using LocalizationUtil::Tr;

constexpr int kTryOnReactions = 2;

/// What the player owns comes first, then what is on sale; each from the cheapest up.
std::vector<const MWardrobeItem*> ItemsOf(const std::string& category) {
  std::vector<const MWardrobeItem*> items;
  for (const MWardrobeItem& item : GameModel::Data().WardrobeItems) {
    // An item priced in tickets is listed under the ticket category alone, whatever its own
    // category says.
    const std::string listedUnder = item.Price().IsTicketPrice() ? WardrobeHandler::kTicketCategory : item.Category;
    if (listedUnder == category) items.push_back(&item);
  }
  std::ranges::stable_sort(items, {}, [](const MWardrobeItem* item) {
    const MCurrencyPrice price = item->Price();
    // False sorts before true, hence the negations. An owned item at 500 comes before an unlocked
    // one at 50, and that before a locked one at 10. Equal items keep the order of the
    // configuration, as the sort is stable.
    return std::tuple(!Wardrobe::IsPurchased(*item), !Wardrobe::IsUnlocked(*item), price.Value, price.Currency);
  });
  return items;
}

EWardrobeStoreButtonType ButtonTypeOf(const MWardrobeItem& item) {
  using enum EWardrobeStoreButtonType;
  const bool isWorn = Wardrobe::IsWorn(item);
  // Ownership is asked first, so a bought item never shows as locked, even if none of its events
  // has happened.
  if (Wardrobe::IsPurchased(item)) return isWorn ? DRESSED_AND_PURCHASED : UNDRESSED;
  if (Wardrobe::IsUnlocked(item)) return isWorn ? DRESSED : CAN_BE_PURCHASED;
  return isWorn ? DRESSED_AND_LOCKED : LOCKED;
}

}  // namespace

void WardrobeHandler::OnStart() {
  GameManager::EnableMainUi();
  GameManager::MainUi().Compact();
  for (const Ref<ButtonSwitcher>& tab : _parts.categoryButtons) {
    // The name of the tab's object serves as the category, so renaming a tab changes what it
    // lists. The first list, "Hats", depends on such a name as well.
    tab->Button->Clicked().Subscribe(*this, [this, name = tab->Owner().Name()] { GenerateItemList(name); });
  }
  _parts.farmButton->Clicked().Subscribe(*this, GoToFarm);
  GenerateItemList("Hats");
}

// Clothes that were tried on but not bought would otherwise stay on the pet after the room is
// left.
void WardrobeHandler::OnDestroy() { Wardrobe::DropUnpurchased(); }

void WardrobeHandler::GenerateItemList(std::string categoryName) {
  // The parameter is a copy because some callers pass `_activeCategory` itself, and a string must
  // not be moved onto itself.
  _activeCategory = std::move(categoryName);
  for (const Ref<ButtonSwitcher>& tab : _parts.categoryButtons) {
    tab->ActivationSprite->SetEnabled(tab->Owner().Name() == _activeCategory);
  }
  for (const auto& button : _parts.tradesContainer->Children()) {
    // Switched off first, so the old cell is out of the way even if its destruction comes later.
    // The click that led here may come from one of these very cells.
    button->SetActive(false);
    button->Destroy();
  }
  for (const MWardrobeItem* item : ItemsOf(_activeCategory)) GenerateItem(*item);
}

void WardrobeHandler::GenerateItem(const MWardrobeItem& item) {
  Object& cell = _parts.tradesContainer->AddChild(item.Id, _parts.storeButton);
  // The callbacks hold a reference to the item, which lies in the game model's data and must stay
  // in place as long as the cell does.
  cell.Get<WardrobeStoreButton>()->Init(
      item.GetSprite(), item.Price(), Tr(item.Id), ButtonTypeOf(item), [this, &item] { BuyItemDialogue(item); },
      [this, &item] { WearItem(item); });
}

void WardrobeHandler::WearItem(const MWardrobeItem& item) {
  Wardrobe::ApplyItem(item);
  GenerateItemList(_activeCategory);
  // It shows off only every other time or so.
  const int reaction = Random::Shared().Range(0, 2 * kTryOnReactions);
  if (reaction >= kTryOnReactions) return;
  SoundManager::PlaySfxSecondary(_parts.wearClip);
  _parts.animator->SetInt(AnimatorKeys::randomId, reaction);
  _parts.animator->SetTrigger(AnimatorKeys::wardrobeClothTryId);
}

void WardrobeHandler::BuyItemDialogue(const MWardrobeItem& item) {
  _parts.confirmWindow->SetPrice(item.Price());
  // Replaces the action that a cancelled dialogue may have left in the window.
  _parts.confirmWindow->SetOnOk([this, &item] { BuyItem(item); });
  _parts.confirmWindow->Show();
}

void WardrobeHandler::BuyItem(const MWardrobeItem& item) {
  const MCurrencyPrice price = item.Price();
  // Checked before any payment, since the dialogue also opens for locked items. After that a
  // successful payment hands the item over, and a failed one leads to the premium offer, unless
  // the price was premium already.
  if (!Wardrobe::IsUnlocked(item) && !Wardrobe::IsPurchased(item)) {
    ShowTip(item);
    AnalyticsManager::ModalOpened("clothesLockedNoAchievement");
  } else if (GameManager::Profile().Buy(price)) {
    const int reported = price.IsPremiumPrice() ? item.PremiumPrice().Value : price.Value;
    AnalyticsManager::SpendVirtualCurrency("clothes", item.Id, price.Currency, reported);
    SoundManager::PlaySfxSecondary(_parts.wearClip);
    HandOver(item);
  } else if (!price.IsPremiumPrice()) {
    ShowModal(Tr("needMoney") + "\n" + Tr("buyForPrem"), item);
  }
}

void WardrobeHandler::HandOver(const MWardrobeItem& item) {
  // Has to come before the list is rebuilt, so that the item's cell is sorted and drawn as owned.
  GameManager::Inventory().PurchasedItems.push_back(&item);
  Wardrobe::ApplyItem(item);
  GenerateItemList(_activeCategory);
  OnBought.Raise();
}

void WardrobeHandler::ShowTip(const MWardrobeItem& item) {
  _parts.buyTipIcon->SetEnabled(!item.Events.empty());
  // Only the first event lends its icon, though any one of them unlocks the item.
  if (!item.Events.empty()) _parts.buyTipIcon->SetSprite(RecordFields::StoreIcon(item.Events.front()));
  _parts.buyTipWindow->Show();
}

void WardrobeHandler::ShowModal(std::string msg, const MWardrobeItem& item) {
  // Tickets have no premium way out, so `msg` goes unused and a window of their own appears.
  if (item.Price().IsTicketPrice()) return BuyRejectWindow::ShowNotEnoughTickets();
  BuyRejectWindow::ShowStatic(std::move(msg), item.PremiumPrice(), [this, &item] {
    // This second payment can fail too, and then nothing is handed over.
    if (GameManager::Profile().Buy(item.PremiumPrice())) HandOver(item);
  });
}

void WardrobeHandler::GoToFarm() { PlumoSceneManager::Instance().LoadSceneAsync(SceneName::FARM); }

}  // namespace plumopal
