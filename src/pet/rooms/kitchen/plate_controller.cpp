/*
 * Hands a food to the plate's `FoodItem` and settles what happens when the pet is offered it.
 * `FoodItem` asks back through `OnEat`, which leads to `DoEat`; an accepted meal stills hunger,
 * runs the owner's callback and clears `FoodId`. `IsEmpty` follows the `FoodItem` instead, so the
 * plate still counts as full until the last bite has gone.
 */
#include "pet/rooms/kitchen/plate_controller.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/ui/button.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/hud/main_ui.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/kitchen/food_item.h"

namespace plumopal {
namespace {

constexpr float kTutorialMeal = 80;
/// What a food priced in coins gives a player of its own level.
constexpr std::int64_t kMealAtOwnLevel = 20;

}  // namespace

PlateController::PlateController(const Setup& setup) : _addBtn(setup.addBtn), _foodItem(setup.foodItem) {}

float PlateController::HungerAmount(const MFoodItem& model, int playerLevel) {
  if (model.Currency != ECurrency::NORMAL) return static_cast<float>(model.Energy);
  // Whole points only: a food of level 3 gives 60 / 7 = 8 at player level 7. One of level 1 gives
  // 2 at level 10, which is raised to 5 below. The divisor is at least 1, so level 0 does not
  // divide by zero.
  const std::int64_t wholePoints = model.Level * kMealAtOwnLevel / std::max(playerLevel, 1);
  return std::max(MinFoodEnergy, static_cast<float>(wholePoints));
}

void PlateController::AddFood(const MFoodItem& model, std::function<void()> onEat) {
  SetIsBtnActive(false);
  _onEat = std::move(onEat);
  FoodId = model.Id;
  _foodItem->Set(model);
  _foodItem->OnEat = [this](const MFoodItem& food) { return DoEat(food); };
}

bool PlateController::DoEat(const MFoodItem& model) {
  const MainTutorial& tutorial = GameManager::MainTutorial();
  const int level = GameManager::Profile().Level.Value();
  // Until the whole tutorial is finished, any food gives the same amount.
  const float amount = tutorial.IsFinished() ? HungerAmount(model, level) : kTutorialMeal;
  // Comes before every other change, so that a refused food stays on the plate with its callback
  // and id.
  if (!NeedsManager::Instance().IncreaseNeed(ENeedType::HUNGRY, amount)) return false;

  if (tutorial.CurrentState().Value() == EMainTutorial::HUNGER) FinishHungerStep();
  // Emptied before it runs, so that it cannot run twice.
  if (const auto onEat = std::exchange(_onEat, nullptr)) onEat();
  FoodId.clear();
  return true;
}

bool PlateController::IsEmpty() const { return !_foodItem->IsSetted(); }

void PlateController::SetIsBtnActive(bool isActive) {
  // Every request passes through here, so callers need not check the tutorial themselves.
  _addBtn->Owner().SetActive(isActive && GameManager::MainTutorial().IsFinished());
}

void PlateController::OnStart() {
  SetIsBtnActive(IsEmpty());
  _addBtn->Clicked().Subscribe(*this, [this] { OnAddBtnClick.Raise(*this); });
}

void PlateController::FinishHungerStep() {
  // `Hand` has to be set by now; the kitchen does so right after `AddFood`.
  Hand->SetActive(false);
  MainTutorial::MarkStepDone(ENeedType::HUNGRY);
  GameManager::MainTutorial().NextState();
  GameManager::MainUi().InitView();
}

}  // namespace plumopal
