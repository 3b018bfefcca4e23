/*
 * Looks up a level's configured rewards, grants them and lists them for the window in one go.
 * Since granting and listing are the same step, a second call for the same level pays its currency
 * again, so the caller has to keep the list. Plants and food are saved as free ones through
 * LevelUpHandler, while currency goes straight to the profile.
 */
#include "meta/level_up/level_rewards.h"

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "core/util/saturate.h"
#include "meta/level_up/level_up_handler.h"

namespace plumopal {
namespace {

constexpr char kUnlocked[] = "Открыто:";
constexpr char kReceived[] = "Получено:";

}  // namespace

std::deque<LevelUpBounty> GetBountyList(int level) {
  const auto record = GameModel::Data().LevelsData.find(level);
  // A level without a record grants nothing and gives an empty list.
  if (record == GameModel::Data().LevelsData.end()) return {};
  const MLevelData& rewards = record->second;

  std::deque<LevelUpBounty> bounties;
  if (!rewards.PlantId.empty()) {
    bounties.push_back({kUnlocked, rewards.PlantId});
    LevelUpHandler::SaveFreeSeed(rewards.PlantId);
  }
  if (!rewards.FoodId.empty()) {
    bounties.push_back({kUnlocked, rewards.FoodId});
    LevelUpHandler::SaveFreeFood(rewards.FoodId);
  }
  const auto payDouble = [&bounties](int listed, ECurrency currency, const char* name) {
    if (listed <= 0) return;
    // The listed amount is paid twice over: 50 becomes 100. Adding with saturation keeps a very
    // large amount from overflowing.
    const int amount = SaturatingAdd(listed, listed);
    bounties.push_back({kReceived, name, std::to_string(amount)});
    GameManager::Profile().AddCurrency(amount, currency);
  };
  payDouble(rewards.Currency, ECurrency::NORMAL, "NORMAL");
  payDouble(rewards.Premium, ECurrency::PREMIUM, "PREMIUM");
  return bounties;
}

}  // namespace plumopal
