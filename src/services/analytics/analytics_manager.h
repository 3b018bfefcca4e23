#pragma once

#include <string>
#include <string_view>

#include "cartoons/cartoon_modes.h"
#include "core/model/currency_price.h"

namespace plumopal {
struct DailyReward;
}

/// One report for each thing that the player does. All go to both analytics services, unless said otherwise.
namespace plumopal::AnalyticsManager {

enum class MinigameType { ARCANOID, EGGS, RUNNER };

/// An event that has the text as its name, and no parameters.
void SendEvent(std::string_view message);
/// The balances and the level, to the second service only, as soon as the player's data is loaded.
void SendUserProperties();

// Around the house.
/// Reports only the scenes that have a label.
void SceneLoaded(std::string_view sceneName);
void SettingsOpened();
void ModalOpened(const std::string& modal);
void LinkClicked(const std::string& parameter);
/// To the second service only.
void TapOnPlumo(const std::string& tapZone, const std::string& animationName);
/// `purchase` is the kind of thing bought, such as "food".
void SpendVirtualCurrency(const std::string& purchase, const std::string& id, ECurrency currency, int count);

// Progress.
void LevelUp(int level);
void AchievementTaken(const std::string& achievementId);
void DailyTaskOpen();
void DailyGrowTaskOpen();
void DailyTaskRewardTaken(const DailyReward& reward);

// The farm and the greenhouse.
void SeedBuyLowLevel(const std::string& seedId);
void SeedBuyLowMoney(const std::string& seedId);
void BuySeeds(const std::string& seedId, MCurrencyPrice buyPrice);
void SetPlant(const std::string& seedId, const std::string& plantId);
void PlantGrowUp(const std::string& plantId);
void PlantDeleted(const std::string& plantId);
void SellPlant(const std::string& plantId, MCurrencyPrice sellPrice);
void SelectionStarted(const std::string& seed0, const std::string& seed1);
void SelectionInterrupted(const std::string& seed0, const std::string& seed1);
void SelectionEnded(const std::string& seed0, const std::string& seed1, const std::string& resultSeed);

// Minigames.
void StartMinigame(MinigameType type);
void LeftMinigame(MinigameType type);
void FinishMinigameWithScore(MinigameType type, int score);
void GetRewardMinigame(MinigameType type, int reward);
void ContinueMinigameForAds(MinigameType type);
void RefuseContinueMinigameForAds(MinigameType type);

// Cartoons.
void CartoonWatch(const std::string& id, ECartoonPayment type, ECartoonTranslation network);
void CartoonDownloadStarted(const std::string& id);
void CartoonDownloadSucess(const std::string& id, bool fileAlreadyExist);
void CartoonDownloadFailed(const std::string& id, const std::string& reason);

}  // namespace plumopal::AnalyticsManager
