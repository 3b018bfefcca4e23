/*
 * Turns what happens in the game into named events with parameters. Nearly all of them go through
 * `Send`, which passes the same event to the second service and then to the first; the profile
 * values and the taps on Plumo go straight to the second alone. The names and keys are what the
 * services receive, so a changed string starts a separate series there. The only state is the
 * lifetime of the reports that wait for the profile.
 */
#include "services/analytics/analytics_manager.h"

#include <utility>

#include "platform/analytics.h"
#include "engine/system/application.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/tasks/daily_task.h"

namespace plumopal::AnalyticsManager {
namespace {

// The names that the first service gives a meaning of its own.
constexpr const char* kSpendEvent = "spendVirtualCurrency";
// Used for sold plants and for minigame rewards alike; the first adds "source" and "plant", the
// second adds "game".
constexpr const char* kEarnEvent = "earnVirtualCurrency";
constexpr const char* kLevelUpEvent = "levelUp";
constexpr const char* kPostScoreEvent = "postScore";
constexpr const char* kAchievementId = "achievementId";
constexpr const char* kItemName = "itemName";
constexpr const char* kCurrencyName = "currencyName";
constexpr const char* kValue = "value";
constexpr const char* kLevel = "level";
constexpr const char* kScore = "score";

// Serves as a filter too: a scene without a row here is not reported by `SceneLoaded`. A new scene
// needs a row before it shows up in the reports.
constexpr std::pair<std::string_view, const char*> kSceneLabels[] = {
    {SceneName::LIVINGROOM, "livingRoom"},
    {SceneName::BEDROOM, "bedRoom"},
    {SceneName::KITCHEN, "kitchen"},
    {SceneName::BATHROOM, "bathRoom"},
    {SceneName::FARM, "farm"},
    {SceneName::GREENHOUSE, "greenHouse"},
    {SceneName::WARDROBE, "wardrobe"},
    {SceneName::CARTOONS, "cartoonMenu"},
    {SceneName::MINIGAMES, "miniGamesMenu"},
    {SceneName::PROFILE, "profile"},
};

// Passed to `GameManager::Check` as the lifetime of the waiting callback, so it has to outlast the
// call that starts the wait.
RunLocal<Lifetime> waitingReports;

platform::Analytics& SecondService() { return Application::Platform().secondAnalytics; }

// Both services get the same name and the same values. The default lets an event go out with no
// parameters at all.
void Send(std::string_view event, const platform::AnalyticsValues& parameters = {}) {
  SecondService().ReportEvent(event, parameters);
  Application::Platform().firstAnalytics.ReportEvent(event, parameters);
}

std::string GetMinigameString(MinigameType type) {
  // There is no default case, so a compiler can point out an enumerator that is not handled. Until
  // it gets a case, its events would carry an empty game name.
  switch (type) {
    case MinigameType::ARCANOID: return "arcanoid";
    case MinigameType::EGGS: return "eggs";
    case MinigameType::RUNNER: return "runner";
  }
  return "";
}

// Builds the whole pair, so that each minigame event uses the same "game" key.
platform::AnalyticsValue Game(MinigameType type) { return {"game", GetMinigameString(type)}; }

// Takes the name from the price itself, while `SpendVirtualCurrency` and `GetRewardMinigame` write
// theirs out as literals. The spellings need to agree for sums by currency to add up.
platform::AnalyticsValue CurrencyOf(MCurrencyPrice price) { return {kCurrencyName, std::string(price.CurrencyName())}; }

}  // namespace

void SendEvent(std::string_view message) { Send(message); }

void SendUserProperties() {
  // The profile is read inside the callback, so the values sent are those at the time it runs, not
  // at the time of this call.
  GameManager::Check(*waitingReports, [] {
    const Profile& profile = GameManager::Profile();
    SecondService().ReportProfile({{"Coins", profile.Currency.Value()},
                                   {"Crystals", profile.PremiumCurrency.Value()},
                                   {"Tickets", profile.TicketCurrency.Value()},
                                   {"Level", profile.Level.Value()}});
  });
}

void SceneLoaded(std::string_view sceneName) {
  // Compares with each row and sends on a match, so one scene gives one event as long as no scene
  // is listed twice.
  for (const auto& [scene, label] : kSceneLabels) {
    if (scene == sceneName) Send("sceneLoaded", {{"scene", label}});
  }
}

// The settings have no row in the table, yet they are reported under the same event, so they are
// counted among the scenes.
void SettingsOpened() { Send("sceneLoaded", {{"scene", "settings"}}); }

void ModalOpened(const std::string& modal) { Send("modalOpened", {{"window", modal}}); }

void LinkClicked(const std::string& parameter) { Send("linkClicked", {{"link", parameter}}); }

void TapOnPlumo(const std::string& tapZone, const std::string& animationName) {
  SecondService().ReportEvent("tapOnPlumoLivingRoom", {{"zone", tapZone}, {"animation", animationName}});
}

void SpendVirtualCurrency(const std::string& purchase, const std::string& id, ECurrency currency, int count) {
  // NORMAL becomes "coin" and any other value becomes "crystal".
  const char* currencyName = currency == ECurrency::NORMAL ? "coin" : "crystal";
  // The last pair uses the kind of purchase as its key. Buying "food" with the id "apple" for 3
  // coins sends itemName=food, currencyName=coin, value=3 and food=apple. A kind must therefore
  // not be spelled like one of the other keys.
  Send(kSpendEvent, {{kItemName, purchase}, {kCurrencyName, currencyName}, {kValue, count}, {purchase, id}});
}

void LevelUp(int level) { Send(kLevelUpEvent, {{kLevel, level}}); }

void AchievementTaken(const std::string& achievementId) { Send("achievement", {{kAchievementId, achievementId}}); }

void DailyTaskOpen() { Send("dailyTaskOpen"); }

void DailyGrowTaskOpen() { Send("dailyGrowTaskOpen"); }

void DailyTaskRewardTaken(const DailyReward& reward) {
  // The amount goes out as text here, while prices, scores and minigame rewards are sent as
  // numbers.
  Send("dailyRewardTaken",
       {{"reward", std::string(NameOf(reward.RewardType))}, {"amount", std::to_string(reward.Amount)}});
}

void SeedBuyLowLevel(const std::string& seedId) {
  // Shares its event name with `ModalOpened`, and the fixed window name tells the two refusals of
  // a seed apart. The seed id is an extra that ordinary windows do not have.
  Send("modalOpened", {{"window", "seedLockedLowLevel"}, {"seed", seedId}});
}

void SeedBuyLowMoney(const std::string& seedId) {
  Send("modalOpened", {{"window", "seedLockedNoMoney"}, {"seed", seedId}});
}

void BuySeeds(const std::string& seedId, MCurrencyPrice buyPrice) {
  // The same event as `SpendVirtualCurrency`, with the kind fixed as "plant" but the id under
  // "seed". The currency and the value both come from one price, so they cannot disagree.
  Send(kSpendEvent, {{kItemName, "plant"}, CurrencyOf(buyPrice), {kValue, buyPrice.Value}, {"seed", seedId}});
}

void SetPlant(const std::string& seedId, const std::string& plantId) {
  Send("plantPlanted", {{"seed", seedId}, {"plant", plantId}});
}

void PlantGrowUp(const std::string& plantId) { Send("plantGrown", {{"plant", plantId}}); }

void PlantDeleted(const std::string& plantId) { Send("plantDeleted", {{"plant", plantId}}); }

void SellPlant(const std::string& plantId, MCurrencyPrice sellPrice) {
  Send(kEarnEvent, {CurrencyOf(sellPrice), {kValue, sellPrice.Value}, {"source", "farm"}, {"plant", plantId}});
}

void SelectionStarted(const std::string& seed0, const std::string& seed1) {
  // The start, the interruption and the completion all use seedA and seedB, so they can be matched
  // if the caller keeps the two seeds in the same order each time.
  Send("selectionStart", {{"seedA", seed0}, {"seedB", seed1}});
}

void SelectionInterrupted(const std::string& seed0, const std::string& seed1) {
  Send("selectionInterrupt", {{"seedA", seed0}, {"seedB", seed1}});
}

void SelectionEnded(const std::string& seed0, const std::string& seed1, const std::string& resultSeed) {
  Send("selectionComplete", {{"seedA", seed0}, {"seedB", seed1}, {"result", resultSeed}});
}

void StartMinigame(MinigameType type) { Send("miniGameStart", {Game(type)}); }

void LeftMinigame(MinigameType type) { Send("miniGameQuit", {Game(type)}); }

void FinishMinigameWithScore(MinigameType type, int score) { Send(kPostScoreEvent, {{kScore, score}, Game(type)}); }

void GetRewardMinigame(MinigameType type, int reward) {
  // Minigame rewards are reported as coins whatever the game, so a reward in another currency
  // would need a parameter of its own.
  Send(kEarnEvent, {{kCurrencyName, "coin"}, {kValue, reward}, Game(type)});
}

void ContinueMinigameForAds(MinigameType type) { Send("adsGameContinue", {Game(type)}); }

void RefuseContinueMinigameForAds(MinigameType type) { Send("refuseGameContinue", {Game(type)}); }

void CartoonWatch(const std::string& id, ECartoonPayment type, ECartoonTranslation network) {
  // Both choices have two outcomes: whatever is not FREE is reported as "ads", and whatever is not
  // OFFLINE as "online".
  Send("cartoonWatch", {{"cartoon", id},
                        {"type", type == ECartoonPayment::FREE ? "free" : "ads"},
                        {"network", network == ECartoonTranslation::OFFLINE ? "offline" : "online"}});
}

void CartoonDownloadStarted(const std::string& id) { Send("cartoon_download_started", {{"cartoon", id}}); }

void CartoonDownloadSucess(const std::string& id, bool fileAlreadyExist) {
  // The flag is sent as the word "True" or "False", with a capital, so filters on this event must
  // use that spelling.
  Send("cartoon_download_success", {{"cartoon", id}, {"file_already_exist", fileAlreadyExist ? "True" : "False"}});
}

void CartoonDownloadFailed(const std::string& id, const std::string& reason) {
  Send("cartoon_download_failed", {{"cartoon", id}, {"reason", reason}});
}

}  // namespace plumopal::AnalyticsManager
