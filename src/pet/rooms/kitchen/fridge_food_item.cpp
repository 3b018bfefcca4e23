/*
 * Shows one food and keeps its badge, price tag and lock in step with the inventory and the
 * player's level. `Set` fills in what stays fixed and subscribes to the changes; `ShowStock` then
 * works out the rest anew from the inventory each time a piece of this food is removed.
 */
#include "pet/rooms/kitchen/fridge_food_item.h"

#include <algorithm>
#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/game_manager.h"
#include "core/model/pet_records.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "pet/rooms/kitchen/food_picture.h"

namespace plumopal {
namespace {

/// In the order of `ECurrency`.
constexpr std::array kCurrencyIcons{"Currency/normal", "Currency/premium", "Currency/ticket"};

}  // namespace

FridgeFoodItem::FridgeFoodItem(const Setup& setup)
    : _image(setup.image),
      _imageButton(setup.imageButton),
      _button(setup.button),
      _icon(setup.icon),
      _label(setup.label),
      _free(setup.free),
      _count(setup.count),
      _lock(setup.lock),
      _level(setup.level) {}

void FridgeFoodItem::Set(const MFoodItem& model) {
  // Kept as a pointer, so the record has to outlive the cell. The handlers below read it, so it is
  // set before they subscribe.
  _model = &model;
  _image->SetSprite(FoodPicture(model.Id));
  // `at` throws for a currency that has no icon in the list.
  _icon->SetSprite(kCurrencyIcons.at(static_cast<std::size_t>(model.Currency)));
  _label->SetValue(std::to_string(model.Price));
  _level->SetValue(std::to_string(model.Level));
  ShowStock();

  GameManager::Profile().Level.Changed().Subscribe(*this, [this](int lvl) { OnLevelUp(lvl); });
  GameManager::Inventory().Food.Removed().Subscribe(*this, [this](const std::string& id) { OnRemove(id); });
  _button->Clicked().Subscribe(*this, [this] { DoClick(); });
  // The price tag is hidden for an owned food, which is then chosen by its picture.
  _imageButton->Clicked().Subscribe(*this, [this] { DoClick(); });
}

void FridgeFoodItem::DoClick() { OnClick.Raise(*_model); }

void FridgeFoodItem::OnRemove(const std::string& id) {
  if (id == _model->Id) ShowStock();
}

// An owned piece is never locked. A food of level 5 is locked at level 4 and open at 5.
void FridgeFoodItem::OnLevelUp(int lvl) { _lock->SetActive(OwnedCount() == 0 && lvl < _model->Level); }

void FridgeFoodItem::ShowStock() {
  const int owned = OwnedCount();
  Owner().SetActive(owned > 0 || _model->HasInShop);
  _free->SetActive(owned > 0);
  _count->SetValue(std::to_string(owned));
  _button->Owner().SetActive(owned == 0);
  // The lock depends on the stock too, so it is worked out again here.
  OnLevelUp(GameManager::Profile().Level.Value());
}

int FridgeFoodItem::OwnedCount() const {
  // The inventory lists an id once for each piece.
  return static_cast<int>(std::ranges::count(GameManager::Inventory().Food, _model->Id));
}

}  // namespace plumopal
