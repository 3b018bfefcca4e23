/*
 * Answers lookups by id from the configuration held in `GameModel`. The plant lookups fall back to
 * a default when the id is unknown, while the crossing lookups share one linear search and give
 * null. The time for a seed pair and the price of a hint are built on these. Nothing is cached or
 * changed here.
 */
#include "farm/plants/plant_static_info.h"

#include <algorithm>

#include "platform/log.h"
#include "core/model/game_model.h"

namespace plumopal::PlantStaticInfo {
namespace {

constexpr int kDefaultGrowTime = 20;
constexpr int kDefaultDryTime = 7;

// The first match in configuration order wins. The pointer leads into the configuration's own
// list, so the caller must not delete it.
template <class Predicate>
const MGeneticsItem* FindCrossing(Predicate matches) {
  const auto& crossings = GameModel::Data().Genetics;
  const auto found = std::ranges::find_if(crossings, matches);
  return found == crossings.end() ? nullptr : &*found;
}

}  // namespace

EPlantCategory Category(std::string_view plantId) {
  const MPlantItem* plant = GameModel::GetPlantItem(plantId);
  return plant ? plant->Category : EPlantCategory::SIMPLE;
}

int GrowTime(std::string_view plantId) {
  const MPlantItem* plant = GameModel::GetPlantItem(plantId);
  return plant ? plant->GrowTime : kDefaultGrowTime;
}

int DryTime(std::string_view plantId) {
  const MPlantItem* plant = GameModel::GetPlantItem(plantId);
  return plant ? plant->DryTime : kDefaultDryTime;
}

const MGeneticsItem* GetHybrid(std::string_view hybridId) {
  return FindCrossing([&](const MGeneticsItem& crossing) { return crossing.TargetPlant == hybridId; });
}

const MGeneticsItem* GetGeneticPair(std::string_view seedId0, std::string_view seedId1) {
  return FindCrossing([&](const MGeneticsItem& crossing) {
    const auto& seeds = crossing.SeedList;
    // Must come before the indexing below. Entries after the second seed are ignored.
    if (seeds.size() < 2) return false;
    return (seeds[0] == seedId0 && seeds[1] == seedId1) || (seeds[0] == seedId1 && seeds[1] == seedId0);
  });
}

int GetGeneticLengthForSeeds(std::string_view seedId0, std::string_view seedId1) {
  const MSeedItem* first = GameModel::GetSeedItem(seedId0);
  const MSeedItem* second = GameModel::GetSeedItem(seedId1);
  // The slower parent decides: grow times of 30 and 50 give 50. A known seed whose plant is not
  // configured counts with the default of 20.
  if (first && second) return std::max(GrowTime(first->DefaultTargetPlant), GrowTime(second->DefaultTargetPlant));
  Log::Error("Incorrect seeds in GetGeneticLengthForSeeds {} {}", seedId0, seedId1);
  return 0;
}

MCurrencyPrice GetHybridHelpPrice(std::string_view hybridId) {
  const MGeneticsItem* hybrid = GetHybrid(hybridId);
  return hybrid ? MCurrencyPrice{hybrid->HelpCurrency, hybrid->HelpPrice} : DEFAULT_HELP_BUY_PRICE;
}

}  // namespace plumopal::PlantStaticInfo
