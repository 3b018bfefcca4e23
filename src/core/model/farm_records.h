#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/currency_price.h"
#include "core/model/enums.h"

// What is sown, grown and crossed. Making a record from a node throws `JsonError` when the node is unusable.
namespace plumopal {

class Json;
class Sprite;

/// One plant that a seed may grow into.
struct MSeedCastProbability {
  std::string Plant;
  /// A weight among the seed's casts.
  int Probability = 0;
};

class MSeedItem {
 public:
  static constexpr std::string_view TUTORIAL_SEED_ID = "tutorial_test_seed";
  static MSeedItem TutorialSeed();

  MSeedItem() = default;
  explicit MSeedItem(const Json& node);

  MCurrencyPrice BuyPrice() const { return _price; }
  /// For a player who lacks the coins or the level, before the level lock raises it.
  MCurrencyPrice IgnoreLevelBuyPrice() const { return _forceBuyPrice; }
  /// Whether the player is still below its level.
  bool LockedByLevel() const;
  /// Its icon; null when that is missing.
  std::shared_ptr<const plumopal::Sprite> Sprite() const;

  std::string Id;
  ESeedType SeedType = ESeedType::STANDARD;
  std::string IconPath;
  /// What it grows into in the greenhouse.
  std::string DefaultTargetPlant;
  /// What it may grow into on the farm.
  std::vector<MSeedCastProbability> TargetPlants;
  int Level = 0;

 private:
  MCurrencyPrice _price;
  MCurrencyPrice _forceBuyPrice;
};

class MPlantItem {
 public:
  static constexpr std::string_view TUTORIAL_PLANT_ID = MSeedItem::TUTORIAL_SEED_ID;
  static MPlantItem TutorialPlant();
  static bool IsTutorialPlant(std::string_view id) { return id == TUTORIAL_PLANT_ID; }

  MPlantItem() = default;
  explicit MPlantItem(const Json& node);

  // Both are twice the configured amount.
  MCurrencyPrice SellPrice() const;
  int Expericence() const;

  /// The first seed that may grow into it; empty when there is none.
  std::string GetSeedId() const;
  const MSeedItem* SeedItem() const;
  /// The id of the simple plant of which this may be the unique kind.
  std::string NotUniqueId() const;
  std::string SpritePath() const;
  /// Its icon, which a unique plant shares with its simple kind; null when that is missing.
  std::shared_ptr<const plumopal::Sprite> Sprite() const;

  /// Keeps a tutorial plant from drying again: the one change that a record ever sees.
  void DisableDry() const;

  std::string Id;
  /// Its scene object template.
  std::string ResourcePath;
  EPlantCategory Category = EPlantCategory::SIMPLE;
  /// In seconds.
  int GrowTime = 0;
  /// Seconds from a watering until the bed is dry.
  mutable int DryTime = 0;
  std::string TargetFood;

 private:
  MCurrencyPrice _sellPrice;
  int _experience = 0;
};

/// What a potion costs.
struct MBuffPrice {
  explicit MBuffPrice(const Json& node);

  std::string Id;
  MCurrencyPrice Price;
  /// For a player who lacks the coins.
  MCurrencyPrice PremiumPrice;
};

/// Two seeds that cross into a hybrid.
struct MGeneticsItem {
  MGeneticsItem() = default;
  explicit MGeneticsItem(const Json& node);

  std::vector<std::string> SeedList;
  std::string TargetPlant;
  // The price of a hint at one of the seeds.
  ECurrency HelpCurrency = ECurrency::NORMAL;
  int HelpPrice = 0;
};

}  // namespace plumopal
