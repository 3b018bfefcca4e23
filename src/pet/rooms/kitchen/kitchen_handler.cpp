/*
 * Leads each food from the fridge to a plate and saves it there until it is eaten. A plate's add
 * button opens the fridge and sets `_startIndex`; a click on a food then reaches `AddFood`, which
 * takes an owned piece, buys one or opens an offer. Every way of getting food ends in
 * `AddToPlate`, which picks the plate, saves the id and closes the fridge once the plates are
 * full. Closing also rebuilds the shelves, so that they fit the new stock and level.
 */
#include "pet/rooms/kitchen/kitchen_handler.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/system/prefs.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "core/ui/input_controller.h"
#include "core/ui/localization.h"
#include "meta/hud/main_ui.h"
#include "meta/level_up/level_up_handler.h"
#include "meta/tutorial/main_tutorial.h"
#include "meta/warnings/buy_reject_window.h"
#include "pet/player_controller.h"
#include "pet/rooms/kitchen/fridge_controller.h"
#include "pet/rooms/kitchen/plate_controller.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

using LocalizationUtil::Tr;

constexpr std::size_t kTutorialPlate = 1;
constexpr char kIsOpened[] = "IsOpened";
constexpr char kNoMoneyReport[] = "foodLockedNoMoney";
constexpr char kPaidSound[] = "Sounds/Ui/purchase";

// Plate 1 is saved as "plate_1". Another format would lose the meals that players have already
// saved.
std::string PlateKey(std::size_t index) { return fmt::format("plate_{}", index); }

bool IsLocked(const MFoodItem& food) { return GameManager::Profile().Level.Value() < food.Level; }

/// Null for an unknown id.
const MFoodItem* FindFood(std::string_view id) {
  // The result points into the configuration's own list, so callers may keep it as long as that
  // list stands.
  const std::vector<MFoodItem>& foods = GameModel::Data().FoodItems;
  const auto food = std::ranges::find(foods, id, &MFoodItem::Id);
  return food == foods.end() ? nullptr : &*food;
}

}  // namespace

KitchenHandler::KitchenHandler(Setup setup)
    : _livingroomDoor(setup.livingroomDoor),
      _fridge(setup.fridge),
      _trayAnimator(setup.trayAnimator),
      _plates(std::move(setup.plates)),
      _hand(setup.hand),
      _handAnim(setup.handAnim) {}

int KitchenHandler::FoodCompare(const MFoodItem& left, const MFoodItem& right) {
  // False sorts before true. At player level 3, shop foods of levels 2 and 5 get (false, 2) and
  // (true, 5), and a food outside the shop of level 1 gets (true, 1), so the order is 2, 1, 5.
  const auto key = [](const MFoodItem& food) { return std::pair(!food.HasInShop || IsLocked(food), food.Level); };
  return (key(left) > key(right)) - (key(left) < key(right));
}

void KitchenHandler::OnStart() {
  _livingroomDoor->OnClick.Subscribe(*this, [] { GameManager::LoadScene(SceneName::LIVINGROOM); });
  for (const Ref<PlateController>& plate : _plates) {
    plate->OnAddBtnClick.Subscribe(*this, [this](const PlateController& asker) { OnOpenDoor(asker); });
  }
  FillFridge();
  // Saved meals come back first, so that the tutorial does not serve a second one on its plate and
  // the free food takes only a plate that is left.
  RestorePlates();
  ShowTutorial();
  GetFreeFood();
}

void KitchenHandler::OnFrame() {
  _fridge->UpdateFridge([this] {
    // A press while the money panel is up leaves the fridge open.
    if (!MainUi::IsMoneyPanelActive()) OnCloseDoor();
  });
}

void KitchenHandler::FillFridge() {
  std::vector<const MFoodItem*> foods;
  for (const MFoodItem& food : GameModel::Data().FoodItems) {
    // A food that the shop lacks is listed only while the player owns a piece.
    if (food.HasInShop || GameManager::Inventory().Food.Contains(food.Id)) foods.push_back(&food);
  }
  // Stable, so foods that tie keep the order of the configuration.
  std::ranges::stable_sort(foods, [](const auto* left, const auto* right) { return FoodCompare(*left, *right) < 0; });
  _fridge->Create(foods, [this](const MFoodItem& food) { AddFood(food); });
}

void KitchenHandler::RestorePlates() {
  for (std::size_t index = 0; index < _plates.size(); ++index) {
    const MFoodItem* food = FindFood(Prefs().GetString(PlateKey(index)));
    if (!food) continue;
    // Makes `AddToPlate` put the food back on the plate it was saved for.
    _startIndex = index;
    AddToPlate(*food);
  }
}

void KitchenHandler::ShowTutorial() {
  const bool isHungerStep = GameManager::MainTutorial().CurrentState().Value() == EMainTutorial::HUNGER;
  _hand->SetActive(isHungerStep);
  _handAnim->SetBool("hunger", isHungerStep);
  if (!isHungerStep) return;

  _startIndex = kTutorialPlate;
  const std::vector<MFoodItem>& foods = GameModel::Data().FoodItems;
  if (_plates[kTutorialPlate]->IsEmpty() && !foods.empty()) AddToPlate(foods.front());
}

void KitchenHandler::GetFreeFood() {
  const MFoodItem* food = FindFood(LevelUpHandler::FreeFood());
  if (!food || !HasEmptyPlate()) return;
  AddToPlate(*food);
  // Used up only after it has been served. With all plates full the grant is left for another
  // visit.
  LevelUpHandler::UseUpFreeFood();
}

void KitchenHandler::OnOpenDoor(const PlateController& plate) {
  if (_fridge->IsOpened() || _fridge->IsAnimated()) return;
  // Finds the plate by its address, so `plate` has to be one of `_plates`.
  _startIndex = std::ranges::find(_plates, &plate, &Ref<PlateController>::Get) - _plates.begin();
  _fridge->OpenFridgeDoor();
  _trayAnimator->SetBool(kIsOpened, true);
  for (const Ref<PlateController>& each : _plates) each->SetIsBtnActive(false);
  GameManager::MainUi().Compact();
  PlayerController::Instance().LookToFridge(true);
}

void KitchenHandler::OnCloseDoor() {
  if (!_fridge->IsOpened() || _fridge->IsAnimated()) return;
  // This has to come after the check above and before the refill, because `FillFridge` builds a
  // new set of shelves while the door is still closing.
  _fridge->CloseFridgeDoor();
  _trayAnimator->SetBool(kIsOpened, false);
  for (const Ref<PlateController>& plate : _plates) plate->SetIsBtnActive(plate->IsEmpty());
  GameManager::MainUi().Expand();
  PlayerController::Instance().LookToFridge(false);
  _fridge->Destroy();
  FillFridge();
}

void KitchenHandler::AddFood(const MFoodItem& model) {
  // Checked before a piece is taken or paid for.
  if (!HasEmptyPlate()) return;
  // An owned piece comes before the level check, so it can be served even when the food is locked.
  // The removal also makes the food's cell in the fridge count its stock again.
  if (GameManager::Inventory().Food.Remove(model.Id)) {
    AddToPlate(model);
  } else if (IsLocked(model)) {
    AnalyticsManager::ModalOpened("foodLockedLowLevel");
    ShowModal(Tr("levelRequired", {}, model.Level) + "\n" + Tr("wantWait"), model, model.IgnoreLevelPrice().Value);
  } else {
    BuyFood(model);
  }
}

void KitchenHandler::BuyFood(const MFoodItem& model) {
  if (GameManager::Profile().Buy(model.Currency, model.Price)) {
    AnalyticsManager::SpendVirtualCurrency("food", model.Id, model.Currency, model.Price);
    SoundManager::PlaySfxSecondary(kPaidSound);
    // Reached only after the payment has gone through.
    AddToPlate(model);
  } else if (model.Currency == ECurrency::PREMIUM) {
    SoundManager::PlaySfxSecondary(SoundManager::kRefusedSound);
  } else {
    AnalyticsManager::ModalOpened(kNoMoneyReport);
    ShowModal(Tr("needMoney") + "\n" + Tr("buyForPrem"), model, model.PremiumPrice);
  }
}

void KitchenHandler::ShowModal(const std::string& msg, const MFoodItem& model, int price) {
  // The window may call this later, so `model` is held by reference and has to be a lasting
  // record, not a local copy.
  BuyRejectWindow::ShowStatic(msg, price, [this, &model, price] {
    if (GameManager::Profile().Buy(ECurrency::PREMIUM, price)) {
      SoundManager::PlaySfxSecondary(kPaidSound);
      AddToPlate(model);
    } else {
      SoundManager::PlaySfxSecondary(SoundManager::kRefusedSound);
      AnalyticsManager::ModalOpened(kNoMoneyReport);
    }
  });
}

void KitchenHandler::AddToPlate(const MFoodItem& model) {
  // The chosen plate comes first. If plate 1 is taken while 0 and 2 are empty, the food goes to 0.
  const std::size_t index = _plates[_startIndex]->IsEmpty() ? _startIndex : FirstEmptyPlate();
  if (index == _plates.size()) return;
  // The saved id goes when the pet accepts the food, so a meal left on the plate is there again on
  // the next visit. The index is copied, because `_startIndex` moves on.
  _plates[index]->AddFood(model, [index] { Prefs().DeleteKey(PlateKey(index)); });
  _plates[index]->Hand = _hand;
  Prefs().SetString(PlateKey(index), model.Id);
  // Has no effect while the fridge is shut, as when plates are filled in `OnStart`.
  if (!HasEmptyPlate()) OnCloseDoor();
}

std::size_t KitchenHandler::FirstEmptyPlate() const {
  // The search ends at the end of the list when no plate is empty, which gives the number of
  // plates.
  return std::ranges::find_if(_plates, [](const auto& plate) { return plate->IsEmpty(); }) - _plates.begin();
}

}  // namespace plumopal
