/*
 * Builds the farm's records from configuration nodes or, for the tutorial's seed and plant, from
 * fixed values. A seed lists the plants it may grow into, and a plant finds its seed by searching
 * those lists through GameModel, so that lookup needs a loaded configuration. Amounts are stored
 * as configured and doubled when they are read.
 */
#include "core/model/farm_records.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "engine/ui/sprite.h"
#include "core/model/game_model.h"
#include "core/model/record_fields.h"
#include "core/util/saturate.h"

namespace plumopal {

using namespace JsonDataUtil;

namespace {

constexpr int kDevelopmentGrowTime = 25;
constexpr int kDevelopmentDryTime = 7;
// In seconds, like DryTime: about 2 hours 47 minutes, against the tutorial plant's usual 5
// seconds.
constexpr int kDisabledDryTime = 10000;
constexpr std::string_view kUniqueSuffix = "_unique";
constexpr std::string_view kTutorialCrop = "potato";

// Saturates, so that doubling a very large configured amount stops at the limit instead of
// overflowing.
int Doubled(int amount) { return SaturatingAdd(amount, amount); }

}  // namespace

MSeedItem MSeedItem::TutorialSeed() {
  MSeedItem seed;
  seed.Id = TUTORIAL_SEED_ID;
  seed.SeedType = ESeedType::TUTORIAL;
  seed.IconPath = RecordFields::StoreIcon(kTutorialCrop);
  // The tutorial's plant has the same id as its seed. They do not clash, because seeds and plants
  // are kept in separate tables.
  seed.DefaultTargetPlant = MPlantItem::TUTORIAL_PLANT_ID;
  seed.TargetPlants = {{.Plant = seed.DefaultTargetPlant, .Probability = 100}};
  seed.Level = 1;
  seed._price = MCurrencyPrice::CreateNormalPrice(5);
  // Zero crystals count as free, and the level lock leaves a price of zero at zero.
  seed._forceBuyPrice = MCurrencyPrice::CreatePremiumPrice(0);
  return seed;
}

MSeedItem::MSeedItem(const Json& node)
    : Id(Unique(node)),
      SeedType(RecordFields::Enum<ESeedType>(node, "seedType")),
      IconPath(String(node, "iconResource")),
      DefaultTargetPlant(String(node, "defaultTargetPlant")),
      Level(Int(node, "level")),
      _price(RecordFields::Price(node)),
      _forceBuyPrice(RecordFields::Price(node, "forceBuyCurrency", "forceBuyPrice")) {
  for (const Json& cast : Array(node, "targetPlant")) {
    TargetPlants.push_back({.Plant = String(cast, "plant"), .Probability = Int(cast, "probability")});
  }
}

// Inside the class, Sprite means this method, so the type has to be qualified.
std::shared_ptr<const Sprite> MSeedItem::Sprite() const { return Resources::Load<plumopal::Sprite>(IconPath); }

MPlantItem MPlantItem::TutorialPlant() {
  MPlantItem plant;
  plant.Id = TUTORIAL_PLANT_ID;
  plant.ResourcePath = "Farm/Plants/Potato/potato";
  plant.Category = EPlantCategory::TUTORIAL;
  plant.GrowTime = 30;
  plant.DryTime = 5;
  plant.TargetFood = kTutorialCrop;
  // SellPrice doubles this, so a plant from a 5 coin seed sells for 10; the experience of 1 is
  // likewise paid out as 2.
  plant._sellPrice = MCurrencyPrice::CreateNormalPrice(5);
  plant._experience = 1;
  return plant;
}

MPlantItem::MPlantItem(const Json& node)
    : Id(Unique(node)),
      ResourcePath(String(node, "plantResource")),
      Category(RecordFields::Enum<EPlantCategory>(node, "category")),
      GrowTime(Int(node, "growTime")),
      DryTime(Int(node, "dryTime")),
      TargetFood(String(node, "targetFood")),
      _sellPrice(RecordFields::Price(node, "sellCurrency", "sellPrice")),
      _experience(Int(node, "expirience")) {
  // Replaces whatever the node says. The tutorial plant is not built by this constructor and keeps
  // its 30 and 5 seconds.
  if (Application::Info().development) {
    GrowTime = kDevelopmentGrowTime;
    DryTime = kDevelopmentDryTime;
  }
}

MCurrencyPrice MPlantItem::SellPrice() const { return {_sellPrice.Currency, Doubled(_sellPrice.Value)}; }

int MPlantItem::Expericence() const { return Doubled(_experience); }

std::string MPlantItem::GetSeedId() const {
  for (const MSeedItem& seed : GameModel::Data().Seeds) {
    // Any mention among the casts is enough, whatever its probability.
    if (std::ranges::count(seed.TargetPlants, Id, &MSeedCastProbability::Plant) > 0) return seed.Id;
  }
  return {};
}

// A plant without a seed gives an empty id, which no record in the table has, so the result is
// null.
const MSeedItem* MPlantItem::SeedItem() const { return GameModel::GetSeedItem(GetSeedId()); }

// The suffix has 7 characters, so "carrot_unique" with its 13 is cut to the 6 of "carrot"; an id
// without it is returned unchanged.
std::string MPlantItem::NotUniqueId() const {
  return Id.find(kUniqueSuffix) == std::string::npos ? Id : Id.substr(0, Id.size() - kUniqueSuffix.size());
}

std::string MPlantItem::SpritePath() const {
  // The tutorial plant's id does not name its crop, so the crop's icon is asked for explicitly.
  return RecordFields::StoreIcon(IsTutorialPlant(Id) ? std::string(kTutorialCrop) : NotUniqueId());
}

std::shared_ptr<const Sprite> MPlantItem::Sprite() const { return Resources::Load<plumopal::Sprite>(SpritePath()); }

// Works on the const records that GameModel hands out, because DryTime is mutable. Plants of other
// categories are left alone.
void MPlantItem::DisableDry() const {
  if (Category == EPlantCategory::TUTORIAL) DryTime = kDisabledDryTime;
}

MBuffPrice::MBuffPrice(const Json& node)
    : Id(Unique(node)),
      Price(RecordFields::Price(node)),
      PremiumPrice(RecordFields::Price(node, "forceBuyCurrency", "forceBuyPrice")) {}

MGeneticsItem::MGeneticsItem(const Json& node)
    : SeedList(Texts(node, "seeds")),
      TargetPlant(String(node, "targetPlant")),
      HelpCurrency(RecordFields::Enum<ECurrency>(node, "helpCurrency")),
      HelpPrice(Int(node, "helpPrice")) {}

}  // namespace plumopal
