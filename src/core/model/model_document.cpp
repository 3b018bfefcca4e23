/*
 * Turns the configuration's text into a ModelDocument, part by part: texts, single values, garden
 * beds, needs and records. Single values are read by walking tables of keys and fields; most lists
 * go through ReadList, where the type of the container decides whether ids have to be unique.
 * Parse fills a local model and hands it over only at the end, so a document refused halfway never
 * reaches GameModel.
 */
#include "core/model/model_document.h"

#include <algorithm>

#include "platform/http.h"
#include "platform/log.h"
#include "core/model/record_fields.h"
#include "core/ui/localization.h"

namespace plumopal {

using namespace JsonDataUtil;

namespace {

// Ties a key to a member pointer, so that one loop can read all the fields of a type. A further
// setting of that type needs only its field and a row in the table.
template <class T>
struct Scalar {
  std::string_view key;
  T ModelDocument::*field;
};

// A key that is absent leaves its field at the default in the header.
constexpr Scalar<int> kIntegers[] = {
    {"needCriticalValue", &ModelDocument::CriticalValue},
    {"needCriticalSpan", &ModelDocument::CriticalTimeSpan},
    {"sleepNeedInc", &ModelDocument::SleepIncrease},
    {"cartoonInc", &ModelDocument::CartoonJoyInc},
    {"minigameInc", &ModelDocument::MinigameJoyInc},
    {"defaultCoins", &ModelDocument::DefaultCoins},
    {"defaultSpecialCoins", &ModelDocument::DefaultSpecialCoins},
    {"plantsInFridgeLimit", &ModelDocument::PlantsInFridgeLimit},
    {"minigameAdsContinue", &ModelDocument::MinigameAdsContinues},
    {"greenhouseAccessLevel", &ModelDocument::GreenhouseAccessLevel},
    {"autowateringActiveSeconds", &ModelDocument::AutowateringActiveSeconds},
    {"adsAtStartFromLevel", &ModelDocument::AdsAtStartFromLevel},
    {"adsOnSceneTransitionEach", &ModelDocument::AdsOnSceneTransitionEach},
    {"adsOnSceneTransitionTime", &ModelDocument::AdsOnSceneTransitionTime},
    {"adsBuyFoodCooldown", &ModelDocument::AdsBuyFoodCooldown},
    {"adsSleepElixireCooldown", &ModelDocument::AdsSleepElixireCooldown},
    {"adsMinigameContinueTryCount", &ModelDocument::AdsMinigameContinueTryCount},
    {"adsCartoonsEach", &ModelDocument::AdsCartoonsEach},
    {"notificationMinInterval", &ModelDocument::NotificationMinInterval},
    {"notificationMinHour", &ModelDocument::NotificationMinHour},
    {"notificationMaxHour", &ModelDocument::NotificationMaxHour},
    {"wheelJackpotCoins", &ModelDocument::FortuneWheelJackpotCoins},
    {"wheelJackpotCrystals", &ModelDocument::FortuneWheelJackpotCrystals},
};

// Kept apart from the integers because a member pointer carries its field's type.
constexpr Scalar<float> kReals[] = {
    {"tennisAIDifficulty", &ModelDocument::TennisDifficulty},
    {"levelLockPriceMultiplier", &ModelDocument::LevelLockPriceMultiplier},
    {"wheelJackpotChance", &ModelDocument::FortuneWheelJackpotChance},
};

// ReadScalars holds these to one more rule: each is empty or a web address.
constexpr Scalar<std::string> kLinks[] = {
    {"iosRankUrl", &ModelDocument::RateUrlIos},
    {"androidRankUrl", &ModelDocument::RateUrlAndroid},
    {"externalPlumoMinigameUrl_iOS", &ModelDocument::ExternalMinigameUrlIos},
    {"externalPlumoMinigameUrl_android", &ModelDocument::ExternalMinigameUrlAndroid},
};

// Missing texts are worth a warning only, and the rest of the document is still read. Each row
// holds one language, and only the current one is copied.
void ReadLocalization(const Json& root, ModelDocument& model) {
  if (!root.Find("localization")) {
    Log::Warning("Localization not found in Model.json!");
    return;
  }
  for (const Json& row : Array(root, "localization")) {
    const std::string id = row.At("id").AsText();
    const bool isCurrent = id == Localization::CurrentId();
    Log::Info("Localization {} {}...", id, isCurrent ? "loaded" : "skipped");
    if (!isCurrent) continue;
    // Gathered in the model and not yet passed to Localization. GameModel does that after the
    // whole document has parsed, so a refused one changes no text in the game.
    for (const auto& [key, text] : row.At("value").AsObject()) model.LocalizedTexts.emplace_back(key, text.AsText());
  }
}

void ReadScalars(const Json& root, ModelDocument& model) {
  // The field's present value goes in as the fallback, which is how the header's default survives
  // an absent key.
  for (const auto& [key, field] : kIntegers) model.*field = Int(root, key, model.*field);
  for (const auto& [key, field] : kReals) model.*field = Float(root, key, model.*field);
  for (const auto& [key, field] : kLinks) {
    // The assignment yields the field itself, so url refers to the stored string and not to a
    // temporary one.
    const std::string& url = model.*field = String(root, key);
    if (!url.empty() && !platform::IsWebAddress(url)) RecordFields::Refuse(key, "it is not a web address");
  }
  model.TransitionCount = Int(root, "betweenScreenAds");
  model.SleepElixirPrice = RecordFields::Price(root.At("sleepElixirPrice"));
  // A bare number that is taken as crystals, while the prices on either side of it are objects
  // read by RecordFields::Price.
  model.SleepElixirAlternativePrice = MCurrencyPrice::CreatePremiumPrice(Int(root, "sleepElixirAlternativePrice"));
  model.ContinueMinigamesPrice = RecordFields::Price(root.At("continueMinigamesPrice"));
}

void ReadGardenBeds(const Json& root, ModelDocument& model) {
  constexpr std::string_view kKey = "gardenBedAccessLevels";
  const Json::Array& levels = Array(root, kKey);
  auto& beds = model.GardenBedAccessLevels;
  // Has to come before the loop, which takes an element for each bed. Levels beyond the last bed
  // are ignored.
  if (levels.size() < beds.size()) RecordFields::Refuse(kKey, "every bed needs a level");
  for (std::size_t bed = 0; bed < beds.size(); ++bed) beds[bed] = levels[bed].AsInt();
}

void ReadNeeds(const Json& root, ModelDocument& model) {
  ForEach(root, "needs", [&model](const Json& node) {
    MNeed need(node);
    // The size before insertion is the need's position in the document: 0 for the first, 1 for the
    // second. The map is keyed by type and would not keep that order by itself.
    need.Place = static_cast<int>(model.Needs.size());
    // emplace leaves an existing entry as it is and reports false, which is how a repeated type is
    // noticed.
    if (!model.Needs.emplace(need.Type, need).second) RecordFields::Refuse("type", "it is there twice");
  });
  // Repeats are refused above, so comparing the counts is enough to notice a gap: with six need
  // types, five records are too few.
  if (model.Needs.size() != MembersOf<ENeedType>().size()) RecordFields::Refuse("needs", "one of them is missing");
}

// For lists without a lookup by id: records keep the order of the document, and repeats are
// accepted.
template <class Record>
void Add(std::vector<Record>& list, Record record) {
  list.push_back(std::move(record));
}

// For tables that are searched by id, where a record without an id could not be found and a second
// one with the same id would be ambiguous.
template <class Record>
void Add(RecordTable<Record>& table, Record record) {
  if (!table.Add(std::move(record))) RecordFields::Refuse("id", "it is missing or there twice");
}

// Makes a record from each node and leaves it to the matching Add to accept it. Records are
// appended, so anything already in the list stays.
template <template <class...> class List, class Record>
void ReadList(const Json& root, std::string_view key, List<Record>& list) {
  ForEach(root, key, [&list](const Json& node) { Add(list, Record(node)); });
}

void ReadRecords(const Json& root, ModelDocument& model) {
  ReadList(root, "cartoons", model.Cartoons);
  // Orders by Season and then EpN, so 1 and 9 come before 2 and 1. Being stable, the sort keeps
  // the document's order for equal pairs. Previews are later fetched in this order.
  std::ranges::stable_sort(model.Cartoons, {}, [](const MCartoon& each) { return std::pair(each.Season, each.EpN); });
  ReadList(root, "food", model.FoodItems);
  ReadList(root, "clothes", model.WardrobeItems);
  ReadList(root, "seeds", model.Seeds);
  // Added after the document's own seeds and under the same rule, so a document that already uses
  // the tutorial's id is refused. The tutorial plant below is treated alike.
  Add(model.Seeds, MSeedItem::TutorialSeed());
  ReadList(root, "plants", model.Plants);
  Add(model.Plants, MPlantItem::TutorialPlant());
  ReadList(root, "buffPrice", model.BuffPrices);
  ReadList(root, "genetics", model.Genetics);
  // Keyed by level, and a repeated level is no error here: the later row replaces the earlier one.
  ForEach(root, "progress",
          [&model](const Json& node) { model.LevelsData.insert_or_assign(Int(node, "level"), MLevelData(node)); });
  ReadList(root, "achievements", model.Achievements);
  for (const Json& node : Array(root, "dailyTasks")) model.DailyTasksModel.emplace_back(node);
  ReadList(root, "bonuses", model.DailyBonuses);
}

}  // namespace

// Expects the complete text. Nothing outside the returned model is changed, so the caller may try
// another text after a failure.
ModelDocument ModelDocument::Parse(std::string_view text) {
  const Json root = Json::Parse(text);
  ModelDocument model;
  ReadLocalization(root, model);
  ReadScalars(root, model);
  ReadGardenBeds(root, model);
  ReadNeeds(root, model);
  ReadRecords(root, model);
  return model;
}

}  // namespace plumopal
