#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/cartoon_record.h"
#include "core/model/farm_records.h"
#include "core/model/pet_records.h"
#include "core/model/record_table.h"
#include "core/model/reward_records.h"

namespace plumopal {

/// The game's content and tuning: everything that Model.json says. Lists keep the document's order.
struct ModelDocument {
  /// Changes nothing outside its result. Throws `JsonError` when any of the text is unusable.
  static ModelDocument Parse(std::string_view text);

  /// Keys and texts that go over those of the current language.
  std::vector<std::pair<std::string, std::string>> LocalizedTexts;

  // The player's purse.
  int DefaultCoins = 0;
  int DefaultSpecialCoins = 0;
  float LevelLockPriceMultiplier = 1.2f;

  // The pet.
  /// Holds all six.
  std::map<ENeedType, MNeed> Needs;
  /// A main need at or below this level is critical.
  int CriticalValue = 0;
  int CriticalTimeSpan = 0;
  /// Seconds of sleep per point of rest.
  int SleepIncrease = 0;
  int CartoonJoyInc = 0;
  int MinigameJoyInc = 0;
  MCurrencyPrice SleepElixirPrice;
  MCurrencyPrice SleepElixirAlternativePrice;
  std::vector<MFoodItem> FoodItems;
  RecordTable<MWardrobeItem> WardrobeItems;

  // The farm. The tutorial's seed and plant end their tables.
  RecordTable<MSeedItem> Seeds;
  RecordTable<MPlantItem> Plants;
  RecordTable<MBuffPrice> BuffPrices;
  std::vector<MGeneticsItem> Genetics;
  std::array<int, 4> GardenBedAccessLevels{};
  int PlantsInFridgeLimit = 2;
  int GreenhouseAccessLevel = 10;
  int AutowateringActiveSeconds = 300;

  // Rewards.
  /// By level.
  std::map<int, MLevelData> LevelsData;
  std::vector<MAchiev> Achievements;
  std::vector<MDailyBonus> DailyBonuses;
  std::vector<MDailyTask> DailyTasksModel;
  /// From 0 to 1.
  float FortuneWheelJackpotChance = 0;
  int FortuneWheelJackpotCoins = 0;
  int FortuneWheelJackpotCrystals = 0;

  // Minigames and cartoons.
  /// The chance, from 0 to 1, that the opponent returns a ball.
  float TennisDifficulty = 0;
  MCurrencyPrice ContinueMinigamesPrice;
  /// By season, then by episode.
  std::vector<MCartoon> Cartoons;

  // Advertisements. Times and cooldowns are in minutes.
  int TransitionCount = 1;
  int MinigameAdsContinues = 2;
  int AdsAtStartFromLevel = 0;
  int AdsOnSceneTransitionEach = 0;
  int AdsOnSceneTransitionTime = 0;
  int AdsBuyFoodCooldown = 0;
  int AdsSleepElixireCooldown = 0;
  int AdsMinigameContinueTryCount = 0;
  int AdsCartoonsEach = 0;

  // Outbound links: each is empty, or an http or https address.
  std::string RateUrlIos;
  std::string RateUrlAndroid;
  std::string ExternalMinigameUrlIos;
  std::string ExternalMinigameUrlAndroid;

  // Notifications: the minutes between two, and the hours of the day at which they may come.
  int NotificationMinInterval = 0;
  int NotificationMinHour = 0;
  int NotificationMaxHour = 0;
};

}  // namespace plumopal
