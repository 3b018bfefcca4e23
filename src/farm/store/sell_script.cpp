/*
 * Runs the harvest panel for one grown plant at a time. `Show` remembers the bed and fills the
 * panel, and a tap then sells the plant, stores its food or just hides the panel. Selling and
 * storing both finish in `CleanUp`, which empties the bed. The plant is looked up from the bed
 * again at the tap, so the bed must still hold it until then.
 */
#include "farm/store/sell_script.h"

#include <algorithm>

#include "platform/log.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/ui/localization.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/farm_manager.h"
#include "farm/garden.h"
#include "farm/plants/plant_static_info.h"
#include "farm/tutorial/farm_tutorial.h"
#include "meta/tasks/daily_task_progress_tracker.h"

namespace plumopal {
namespace {

constexpr double kReopenSeconds = 1;

/// For the grow tasks. Every showing counts, also one that is closed without a harvest and shown again.
void CountForGrowTasks(const std::string& plantId) {
  // A crossing takes precedence, so a hybrid's plant is never counted for a seed as well. For
  // other plants the first seed that grows into it counts, and a plant with neither is left out.
  if (const MGeneticsItem* hybrid = PlantStaticInfo::GetHybrid(plantId)) {
    DailyTaskProgressTracker::AddProgress(*hybrid);
    Log::Info("{} GROWN!", plantId);
    return;
  }
  const auto& seeds = GameModel::Data().Seeds;
  const auto seed = std::ranges::find(seeds, plantId, &MSeedItem::DefaultTargetPlant);
  if (seed == seeds.end()) return;
  DailyTaskProgressTracker::AddProgress(*seed);
  Log::Info("{} GROWN!", seed->Id);
}

}  // namespace

void SellScript::OnCreate() {
  _view.toFridge->Clicked().Subscribe(*this, [this] { AddToFridge(); });
  _view.toSell->Clicked().Subscribe(*this, [this] { SellPlant(); });
  _view.vegButton->Clicked().Subscribe(*this, [this] { SellPlant(); });
  // A tap beside the panel normally closes it, but during the tutorial it sells, so the player
  // cannot step out without finishing the harvest.
  _view.screenCoverButton->Clicked().Subscribe(*this, [this] { FarmTutorial::IsInProgress() ? SellPlant() : Hide(); });
}

void SellScript::Show(const std::string& plantId, FarmGardenBed& gardenBed) {
  const MPlantItem* plant = GameModel::GetPlantItem(plantId);
  if (_view.panel->IsActive() || !plant || !gardenBed.IsPlantGrowUp()) return;
  // Hidden at second 10, the panel can return from second 11 on. Before the first hiding there is
  // no time to compare, and the check is skipped.
  if (_hideTime && !Time::HasReached(*_hideTime + kReopenSeconds)) return;

  // Set only after the checks, so a refused call cannot swap the bed under a panel that is already
  // on show.
  _currentGardenBed = gardenBed;
  Garden::PlayPlantDigOutSound();
  CountForGrowTasks(plantId);
  ShowPlant(*plant);
}

void SellScript::ShowPlant(const MPlantItem& plant) {
  const MCurrencyPrice price = plant.SellPrice();
  _view.plantTitle->SetValue(LocalizationUtil::Tr(plant.GetSeedId(), ""));
  _view.coinImage->Owner().SetActive(price.IsNormalPrice());
  _view.crystalImage->Owner().SetActive(price.IsPremiumPrice());
  _view.priceText->SetValue(std::to_string(price.Value));
  _view.plantIcon->SetSprite(plant.Sprite());
  // Decided once at showing; `AddToFridge` does not check the room again.
  _view.toFridge->Owner().SetActive(CanPutToFridge(plant.Id));
  _view.panel->SetActive(true);
}

void SellScript::Hide() {
  // Every way of closing passes through here, so the pause before reopening also follows a sale.
  _hideTime = Time::Now();
  _view.panel->SetActive(false);
}

bool SellScript::CanPutToFridge(const std::string& plantId) {
  // An id that is not configured counts as simple, so it is not turned down at this point.
  if (plantId.empty() || !PlantStaticInfo::IsSimplePlant(plantId)) return false;
  // Strictly below the limit: with a limit of 5, four entries leave room and five do not.
  return std::ranges::count(GameManager::Inventory().Food, plantId) < GameModel::Data().PlantsInFridgeLimit;
}

void SellScript::SellPlant() {
  const MPlantItem* plant = GameModel::GetPlantItem(_currentGardenBed->GetPlantId());
  // With no known plant in the bed nothing is sold, and the panel stays open.
  if (!plant) return;
  FarmManager::SellPlant(plant->Id);
  OnSold.Raise(plant->SellPrice());
  CleanUp();
}

void SellScript::AddToFridge() {
  const MPlantItem* plant = GameModel::GetPlantItem(_currentGardenBed->GetPlantId());
  if (!plant) return;
  GameManager::Inventory().Food.Add(plant->TargetFood);
  OnStored.Raise();
  CleanUp();
}

void SellScript::CleanUp() {
  // Comes last in a sale or a storing, because both read the plant's id from the bed first.
  _currentGardenBed->DigOutPlant();
  Hide();
  FarmTutorial::PlantSelled();
}

}  // namespace plumopal
