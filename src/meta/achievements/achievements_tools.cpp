/*
 * Answers lookups over the configured achievements and crossings, combined with the player's saved
 * hints and tutorial flag. Groups are built afresh on each call, so they reflect the current state
 * but cost a full pass and a sort. The hint functions go by the last crossing for a plant, and
 * both cope with an id that has none.
 */
#include "meta/achievements/achievements_tools.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"

namespace plumopal::AchievementsTools {
namespace {

/// The greatest stands first.
auto RankOnShelf(const AchievementsGroup& group) {
  // Tuples compare from left to right and true ranks above false, so the kind of plant outweighs
  // the metal: a simple plant with bronze stands before a unique one with gold.
  return std::tuple(group.IsTaken(), group.IsSimple(), group.IsUnique(), group.IsHybrid(), group.IsGold(),
                    group.IsSilver(), group.IsBronze());
}

/// The last of the crossings that give the plant, or null.
const MGeneticsItem* CrossingFor(const std::string& plantId) {
  const std::vector<MGeneticsItem>& all = GameModel::Data().Genetics;
  const auto crossing = std::ranges::find(all.rbegin(), all.rend(), plantId, &MGeneticsItem::TargetPlant);
  return crossing == all.rend() ? nullptr : &*crossing;
}

}  // namespace

std::vector<AchievementsGroup> GetAllAchievementGroups() {
  std::vector<AchievementsGroup> groups;
  // The views point at the ids inside the model's records, which outlive this set.
  std::set<std::string_view> events;
  for (const MAchiev& cup : GameModel::Data().Achievements) {
    // Only the first cup of an event builds its group, since TryInitFromEventId collects the rest
    // itself. An event it rejects is left out.
    if (!events.insert(cup.EventId).second) continue;
    if (AchievementsGroup group; group.TryInitFromEventId(cup.EventId)) groups.push_back(std::move(group));
  }
  // Being stable, the sort leaves groups of equal rank in the order of the configuration.
  std::ranges::stable_sort(groups, std::greater(), RankOnShelf);
  // Won groups sort first, so if the front one is not won, none is and no finger is shown.
  if (!groups.empty()) groups.front().showHelpFinger = groups.front().IsTaken() && !IsAchievementsTutorialCompleted();
  return groups;
}

bool HasAtLeastOneAchievementTaken() {
  return std::ranges::any_of(GetAllAchievementGroups(), &AchievementsGroup::IsTaken);
}

const MAchiev* FindAchievement(const std::string& id) {
  const std::vector<MAchiev>& all = GameModel::Data().Achievements;
  const auto cup = std::ranges::find(all, id, &MAchiev::Id);
  return cup == all.end() ? nullptr : &*cup;
}

bool IsAchievementsTutorialCompleted() { return Prefs().GetInt(ACHIEV_TUTOR_NAME, 0) == 1; }

void FinishAchievementsTutorial() { Prefs().SetInt(ACHIEV_TUTOR_NAME, 1); }

void CheckAllPurchaseHelpKeysExistInInventory() {
  auto& helps = GameManager::Inventory().PurchasedHelps;
  for (const MGeneticsItem& crossing : GameModel::Data().Genetics) {
    // Only missing records are written; replacing one that exists would lose the hints already
    // bought.
    if (!helps.Find(crossing.TargetPlant)) helps.Set(crossing.TargetPlant, {.plantId = crossing.TargetPlant});
  }
}

bool IsHelpAlreadyPurchased(const std::string& hybridPlantId, HybridHelpNum helpNum) {
  // This must come first: it makes sure that every crossing's plant has a record, which is why the
  // result of Find can be dereferenced below once the crossing is known to exist.
  CheckAllPurchaseHelpKeysExistInInventory();
  if (!CrossingFor(hybridPlantId)) return false;
  const MGrowHelp& help = *GameManager::Inventory().PurchasedHelps.Find(hybridPlantId);
  return helpNum == HybridHelpNum::FIRST ? help.firstBuy : help.secondBuy;
}

std::string GetHelpIconPath(const std::string& hybridPlantId, int seedIndex) {
  const MGeneticsItem* crossing = CrossingFor(hybridPlantId);
  // Checked before indexing: a crossing with two seeds accepts 0 and 1, and gives an empty path
  // for 2.
  if (!crossing || seedIndex < 0 || seedIndex >= std::ssize(crossing->SeedList)) return "";
  const MSeedItem* seed = GameModel::GetSeedItem(crossing->SeedList[seedIndex]);
  return seed ? seed->IconPath : "";
}

}  // namespace plumopal::AchievementsTools
