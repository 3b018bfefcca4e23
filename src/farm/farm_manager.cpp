/*
 * Answers questions about the whole farm by rebuilding the rules of every bed from the inventory's
 * records at each call, so it needs no bed of the scene and is as fresh as those records. The
 * checks and the two moments all start from that list. Separately, a gate tells waiting code that
 * the manager exists, and a preference remembers the finished tutorial.
 */
#include "farm/farm_manager.h"

#include <algorithm>
#include <vector>

#include "engine/reactive/ready_gate.h"
#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/beds/garden_bed_dynamic_info.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

using Bed = GardenBedDynamicInfo;

constexpr std::string_view kTutorialKey = "FarmTutorial";

RunLocal<ReadyGate> loaded;

// The beds are built anew, so changing one does not reach the inventory.
std::vector<Bed> SavedBeds() {
  std::vector<Bed> beds;
  if (!GameManager::CheckStatus()) return beds;
  for (const auto& record : GameManager::Inventory().BedParams) beds.emplace_back().LoadFromParams(record);
  return beds;
}

/// Among the planted beds that do, or do not, expect a problem.
std::optional<DateTime> Earliest(DateTime (Bed::*moment)() const, bool withProblems) {
  std::optional<DateTime> earliest;
  for (const Bed& bed : SavedBeds()) {
    if (!bed.HasPlant() || bed.GrowProblemsExpected() != withProblems) continue;
    // The maximum is a neutral start for the minimum. Without a matching bed the result stays
    // empty rather than becoming "never".
    earliest = std::min(earliest.value_or(DateTime::Max()), (bed.*moment)());
  }
  return earliest;
}

}  // namespace

void FarmManager::OnCreate() {
  if (BecomeInstance()) Owner().MakePersistent();
  loaded->Open();
}

void FarmManager::Check(Lifetime& waiter, std::function<void()> callback) {
  loaded->Check(waiter, std::move(callback));
}

bool FarmManager::IsLoad() { return loaded->IsOpen(); }

const Event<>& FarmManager::OnLoadSuccess() { return loaded->Opened(); }

void FarmManager::SellPlant(const std::string& plantId) {
  const MCurrencyPrice price = GameModel::GetPlantItem(plantId)->SellPrice();
  GameManager::Profile().AddCurrency(price);
  AnalyticsManager::SellPlant(plantId, price);
}

// The names count from one: index 0 gives "weed1".
std::string FarmManager::WeedPath(int index) { return "Farm/Plants/Weed/weed" + std::to_string(index + 1); }

bool FarmManager::HasWeedCheck() { return std::ranges::any_of(SavedBeds(), &Bed::HasWeedNow); }
bool FarmManager::HasDryCheck() { return std::ranges::any_of(SavedBeds(), &Bed::IsDryNow); }
bool FarmManager::HasGrowUpCheck() { return std::ranges::any_of(SavedBeds(), &Bed::IsGrowUp); }

// Beds that expect a weed or a drought first are left out, because the slowdown would put off
// their time.
std::optional<DateTime> FarmManager::GetPlantGrowUpTime() { return Earliest(&Bed::ExpectedGrowUpTime, false); }

std::optional<DateTime> FarmManager::GetSomeProblemsWithPlantTime() {
  return Earliest(&Bed::GetFirstSlowingEvent, true);
}

bool FarmManager::IsTutorialCompleted() { return Prefs().GetInt(kTutorialKey) == 1; }

void FarmManager::SetTutorialCompleted() { Prefs().SetInt(kTutorialKey, 1); }

}  // namespace plumopal
