/*
 * Drives the first plant's lesson as a state machine. ApplyState is where a step is entered: it
 * stores the step, logs it, changes the finger and runs the entry actions. Game events arrive
 * through the static hooks, most simply by advancing one step if the expected one is current,
 * while the store and weed hooks can also go back. The pot and the basket take turns with one
 * repeating shake, held in `_shaking`.
 */
#include "farm/tutorial/farm_tutorial.h"

#include <array>

#include "platform/log.h"
#include "engine/time/timers.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "farm/bufs_builder.h"
#include "farm/farm_manager.h"
#include "farm/garden.h"
#include "farm/tools/watering_pot.h"
#include "farm/tutorial/farm_tutorial_fingers.h"
#include "meta/achievements/game_event_logger.h"
#include "meta/hud/main_ui.h"
#include "meta/warnings/warning_window.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

// Indexed by the value of NextExpectedAction, so both lists must keep the same order and length;
// `at` throws for a step beyond the end.
constexpr std::array kStepNames{
    "START",
    "OPEN_SEED_STORE",
    "SELECT_SEED_ITEM_IN_STORE",
    "PLANT_DRY",
    "PLANT_WATERING",
    "PLANT_WEED_APPEAR",
    "PLANT_WEED_PULL_OUT",
    "PLANT_WEED_DIG_OUT",
    "OPEN_BUF_STORE",
    "SELECT_BUF_ITEM_IN_STORE",
    "GROW_UP",
    "DIG_OUT_PLANT",
    "SELL_PLANT",
    "FINISH",
};

constexpr float kPotShakePeriod = 3;
constexpr float kBasketShakePeriod = 2;
constexpr char kCropEvent[] = "potato";
constexpr float kWholeNeed = 100;

// The first shake comes one whole period after the call. The tool is captured by reference and
// must outlive the subscription.
Subscription ShakeEvery(float period, FarmTool& tool) {
  return CallRepeating(period, period, [&tool] { tool.Shake(); });
}

void KeepTutorialPlantsWet() {
  for (const MPlantItem& plant : GameModel::Data().Plants) {
    if (plant.Category == EPlantCategory::TUTORIAL) plant.DisableDry();
  }
}

}  // namespace

void FarmTutorial::StartTutorial() {
  // If this object does not become the instance, it leaves before navigation is locked or coins
  // are added.
  if (!BecomeInstance()) return;
  GameManager::MainUi().SetNavigationEnabled(false);
  const int seedPrice = MSeedItem::TutorialSeed().BuyPrice().Value;
  const int potionPrice = BufsBuilder::GetBufPrice(BufsBuilder::TutorialBuf).Value;
  Log::Info("Seed price {}", seedPrice);
  Log::Info("Buf price {}", potionPrice);
  // Covers both purchases at once, so that the potion can still be paid for after the seed. With
  // prices of, say, 10 and 25, the amount asked for is 35.
  GameManager::Profile().AddCoinsIfNotEnough(ECurrency::NORMAL, seedPrice + potionPrice);
  // Called directly, because ForceMoveToState refuses to leave `START`.
  ApplyState(OPEN_SEED_STORE);
}

// A pet that is too tired to buy cannot go on, so the way home opens with its warning.
void FarmTutorial::OnFrame() {
  if (IsInProgress() && WarningWindow::Instance().IsVisible()) GameManager::MainUi().ShowHomeButton(true);
}

FarmTutorial::NextExpectedAction FarmTutorial::CurrentStep() {
  // Instance() is reached only when there is one, which lets the static hooks be called at any
  // time.
  return TryInstance() ? Instance()._tutorialState : START;
}

void FarmTutorial::TutorialStoreJustClosed() {
  // A purchase has already moved the step on, so closing the store after one matches neither line.
  // Going back to OPEN_SEED_STORE here does not trip the second check either.
  if (CurrentStep() == SELECT_SEED_ITEM_IN_STORE) ForceMoveToState(OPEN_SEED_STORE);
  if (CurrentStep() == SELECT_BUF_ITEM_IN_STORE) ForceMoveToState(OPEN_BUF_STORE);
}

// Swings between two steps as the weed is lifted and let go. Each swing runs the entry actions of
// the step again.
void FarmTutorial::TutorialWeedPulledOut(bool pull) {
  if (CurrentStep() != PLANT_WEED_PULL_OUT && CurrentStep() != PLANT_WEED_DIG_OUT) return;
  ForceMoveToState(pull ? PLANT_WEED_DIG_OUT : PLANT_WEED_PULL_OUT);
}

void FarmTutorial::MoveToNextStateIfCurrentStateIs(NextExpectedAction step) {
  // The next step is the next enum value, so the enum's order is the lesson's order:
  // OPEN_SEED_STORE, 1, leads to SELECT_SEED_ITEM_IN_STORE, 2.
  if (CurrentStep() == step) ForceMoveToState(static_cast<NextExpectedAction>(static_cast<int>(step) + 1));
}

void FarmTutorial::ForceMoveToState(NextExpectedAction step) {
  // Neither `START` nor `FINISH` can be left this way, so a late event cannot reopen a finished
  // lesson.
  if (IsInProgress()) Instance().ApplyState(step);
}

void FarmTutorial::ApplyState(NextExpectedAction step) {
  // Stored first, because RunEntryActions switches on it and a hook called on the way has to see
  // the new step.
  _tutorialState = step;
  Log::Info("Step {}", kStepNames.at(static_cast<std::size_t>(step)));
  _fingers->SetCurrentStep(step);
  RunEntryActions();
}

void FarmTutorial::RunEntryActions() {
  Garden& garden = Garden::Instance();
  switch (_tutorialState) {
    case OPEN_SEED_STORE: garden.PlayBounceOnAllAddButtons(); break;
    // Taps go off here until OPEN_BUF_STORE, and off again in GROW_UP until DIG_OUT_PLANT: the two
    // steps that turn them on are those whose finger points at the plant.
    case PLANT_DRY:
    case GROW_UP: garden.SetAllPlantTapsEnabled(false); break;
    case PLANT_WATERING:
      garden.wateringPot->FallFromTop();
      _shaking = ShakeEvery(kPotShakePeriod, *garden.wateringPot);
      break;
    case PLANT_WEED_APPEAR:
      _shaking.Dispose();
      KeepTutorialPlantsWet();
      garden.ShowWeedIn5Seconds();
      break;
    // Entered again when a weed is let go; the basket, no longer hidden, does not fall a second
    // time.
    case PLANT_WEED_PULL_OUT: garden.plantBasket->FallFromTop(); break;
    case PLANT_WEED_DIG_OUT: _shaking = ShakeEvery(kBasketShakePeriod, *garden.plantBasket); break;
    case OPEN_BUF_STORE:
      _shaking.Dispose();
      garden.LockAllWeed(true);
      garden.SetAllPlantTapsEnabled(true);
      break;
    case DIG_OUT_PLANT:
      _shaking.Dispose();
      // A tool that fell in an earlier step stays where it is; only one that is still hidden
      // drops.
      garden.wateringPot->FallFromTop();
      garden.plantBasket->FallFromTop();
      GameEventLogger::FireEvent(kCropEvent);
      garden.SetAllPlantTapsEnabled(true);
      break;
    case FINISH: FinishFarmTutorial(); break;
    // The store's selection steps and the sale have nothing to set up and just wait for their
    // hooks.
    default: break;
  }
}

// ApplyState has already stored `FINISH`, so IsInProgress is false for whatever these calls set
// off.
void FarmTutorial::FinishFarmTutorial() {
  FarmManager::SetTutorialCompleted();
  GameManager::MainUi().SetNavigationEnabled(true);
  Garden::Instance().TakeOverFromTutorial();
  NeedsManager::Wash().Decrease(kWholeNeed);
  NeedsManager::Teeth().Decrease(kWholeNeed);
}

}  // namespace plumopal
