/*
 * Turns the boards' tasks into JSON and back, with a writer and a reader for each record that must
 * agree on the member names. Reading is strict: the first problem throws JsonError, which passes
 * through the nested readers up to ReadSaved, so a damaged board is refused as a whole. The
 * readers of foods, seeds, hybrids and clothes fill a copy from the save and then check that the
 * configuration still knows it, so the GameModel data must be there before a board is read.
 */
#include "meta/tasks/daily_task_json.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/json/json_data_util.h"
#include "core/model/game_model.h"

namespace plumopal::DailyTaskJson {
namespace {

using Members = Json::Members;

template <class E>
Json Number(E value) {
  return static_cast<int>(value);
}

// The cast comes first because NameOf works on the enumeration; a number without a name then
// throws, and the value is not returned. Saves hold these numbers, so renumbering a member changes
// what existing saves mean.
template <class E>
E ReadEnum(const Json& number) {
  const auto value = static_cast<E>(number.AsInt());
  if (NameOf(value).empty()) throw JsonError(fmt::format("{} names no member", number.AsInt()));
  return value;
}

// Throws when the caller's search has failed; the id serves the message only.
void Require(bool known, std::string_view what, std::string_view id) {
  if (!known) throw JsonError(fmt::format("the configuration has no {} \"{}\"", what, id));
}

Json Texts(const std::vector<std::string>& texts) { return Json::Array(texts.begin(), texts.end()); }

std::vector<std::string> ReadTexts(const Json& node, std::string_view key) {
  std::vector<std::string> texts;
  for (const Json& text : node.At(key).AsArray()) texts.push_back(text.AsString());
  return texts;
}

Json Write(const MFoodItem& food) {
  return Members{
      {"Id", food.Id},       {"HasInShop", food.HasInShop}, {"Currency", Number(food.Currency)}, {"Price", food.Price},
      {"Level", food.Level}, {"Energy", food.Energy},       {"PremiumPrice", food.PremiumPrice}};
}

MFoodItem ReadFood(const Json& node) {
  MFoodItem food;
  food.Id = node.At("Id").AsString();
  food.HasInShop = node.At("HasInShop").AsBool();
  food.Currency = ReadEnum<ECurrency>(node.At("Currency"));
  food.Price = node.At("Price").AsInt();
  food.Level = node.At("Level").AsInt();
  food.Energy = node.At("Energy").AsInt();
  food.PremiumPrice = node.At("PremiumPrice").AsInt();
  // The match is by Id alone. Price, Level and the rest stay as saved, even where the
  // configuration now has other values.
  const auto& foods = GameModel::Data().FoodItems;
  Require(std::ranges::any_of(foods, [&food](const MFoodItem& each) { return each.Id == food.Id; }), "food", food.Id);
  return food;
}

Json Write(const MSeedItem& seed) {
  // Each possible plant becomes an object of its own, in list order, so the probabilities stay
  // paired with their plants.
  Json::Array casts;
  for (const MSeedCastProbability& cast : seed.TargetPlants) {
    casts.push_back(Members{{"Plant", cast.Plant}, {"Probability", cast.Probability}});
  }
  return Members{{"Id", seed.Id},
                 {"SeedType", Number(seed.SeedType)},
                 {"IconPath", seed.IconPath},
                 {"DefaultTargetPlant", seed.DefaultTargetPlant},
                 {"TargetPlants", std::move(casts)},
                 {"Level", seed.Level}};
}

MSeedItem ReadSeed(const Json& node) {
  MSeedItem seed;
  seed.Id = node.At("Id").AsString();
  seed.SeedType = ReadEnum<ESeedType>(node.At("SeedType"));
  seed.IconPath = node.At("IconPath").AsString();
  seed.DefaultTargetPlant = node.At("DefaultTargetPlant").AsString();
  for (const Json& cast : node.At("TargetPlants").AsArray()) {
    seed.TargetPlants.push_back({cast.At("Plant").AsString(), cast.At("Probability").AsInt()});
  }
  seed.Level = node.At("Level").AsInt();
  Require(GameModel::HasSeedId(seed.Id), "seed", seed.Id);
  return seed;
}

Json Write(const MGeneticsItem& hybrid) {
  return Members{{"SeedList", Texts(hybrid.SeedList)},
                 {"TargetPlant", hybrid.TargetPlant},
                 {"HelpCurrency", Number(hybrid.HelpCurrency)},
                 {"HelpPrice", hybrid.HelpPrice}};
}

// The plant that a hybrid yields identifies it, both in this check and in the hybrid's counter
// key.
MGeneticsItem ReadHybrid(const Json& node) {
  MGeneticsItem hybrid;
  hybrid.SeedList = ReadTexts(node, "SeedList");
  hybrid.TargetPlant = node.At("TargetPlant").AsString();
  hybrid.HelpCurrency = ReadEnum<ECurrency>(node.At("HelpCurrency"));
  hybrid.HelpPrice = node.At("HelpPrice").AsInt();
  const auto& genetics = GameModel::Data().Genetics;
  Require(
      std::ranges::any_of(genetics, [&](const MGeneticsItem& each) { return each.TargetPlant == hybrid.TargetPlant; }),
      "hybrid", hybrid.TargetPlant);
  return hybrid;
}

Json Write(const MWardrobeItem& item) {
  Json::Array slots;
  for (const EWardrobeItemSlot slot : item.Slots) slots.push_back(Number(slot));
  return Members{{"Id", item.Id},
                 {"Category", item.Category},
                 {"LocalId", item.LocalId},
                 {"Events", Texts(item.Events)},
                 {"Slots", std::move(slots)}};
}

MWardrobeItem ReadClothes(const Json& node) {
  MWardrobeItem item;
  item.Id = node.At("Id").AsString();
  item.Category = node.At("Category").AsString();
  item.LocalId = node.At("LocalId").AsString();
  item.Events = ReadTexts(node, "Events");
  for (const Json& slot : node.At("Slots").AsArray()) {
    item.Slots.push_back(ReadEnum<EWardrobeItemSlot>(slot));
  }
  // Only the Id is looked up, and the copy is returned, not the record found.
  // ConfiguredWardrobeItem leads from the reward back to that record.
  Require(GameModel::Data().WardrobeItems.Find(item.Id) != nullptr, "clothing item", item.Id);
  return item;
}

// An absent record still gets its member, with null as the value, which is what ReadOptional
// expects to find.
template <class Record>
Json Optional(const std::optional<Record>& record) {
  return record ? Write(*record) : Json();
}

/// Nothing for null.
template <class Record>
std::optional<Record> ReadOptional(const Json& node, std::string_view key, Record (*read)(const Json&)) {
  const Json& member = node.At(key);
  if (member.IsNull()) return std::nullopt;
  return read(member);
}

Json Write(const DailyTaskDescription& description) {
  return Members{{"TaskType", Number(description.TaskType)},
                 {"Amount", description.Amount},
                 // Kept for the saves' sake: the tasks' counters say whether a task is complete.
                 {"IsComplete", false},
                 {"SeedItem", Optional(description.SeedItem)},
                 {"GeneticsItem", Optional(description.GeneticsItem)},
                 {"FoodItem", Optional(description.FoodItem)}};
}

DailyTaskDescription ReadDescription(const Json& node) {
  // The flag must be present as a boolean, yet its value is dropped: a save with true gives the
  // same task as one with false.
  node.At("IsComplete").AsBool();
  return {.TaskType = ReadEnum<EDailyTask>(node.At("TaskType")),
          .Amount = node.At("Amount").AsInt(),
          .SeedItem = ReadOptional(node, "SeedItem", ReadSeed),
          .GeneticsItem = ReadOptional(node, "GeneticsItem", ReadHybrid),
          .FoodItem = ReadOptional(node, "FoodItem", ReadFood)};
}

// The clock is asked anew at each call, so a time may be written with one offset and read when
// another is in force.
TimeSpan UtcOffset() { return Application::Platform().clock.UtcOffset(); }

}  // namespace

Json Write(const std::vector<DailyTask>& tasks) {
  Json::Array array;
  for (const DailyTask& task : tasks) array.push_back(Write(task));
  return array;
}

Json Write(const DailyTask& task) {
  return Members{{"Difficulty", Number(task.Difficulty)},
                 {"Description", Write(task.Description)},
                 {"Reward", Write(task.Reward)}};
}

// Amount and ToyItem are written even for reward types that do not use them. The task code is
// built from them, so a grow task that lost them on reload would look for its start value under
// another key.
Json Write(const DailyReward& reward) {
  return Members{{"RewardType", Number(reward.RewardType)},
                 {"Amount", reward.Amount},
                 {"FoodItem", Optional(reward.FoodItem)},
                 {"WardrobeItem", Optional(reward.WardrobeItem)},
                 {"ToyItem", Number(reward.ToyItem)}};
}

Json Write(DateTime time) { return time.ToIso(UtcOffset()); }

// One unreadable task throws and discards the tasks read before it. An empty array is accepted and
// gives an empty list.
std::vector<DailyTask> ReadTasks(const Json& node) {
  std::vector<DailyTask> tasks;
  for (const Json& task : node.AsArray()) tasks.push_back(ReadTask(task));
  return tasks;
}

DailyTask ReadTask(const Json& node) {
  return {.Difficulty = ReadEnum<EDailyTaskDifficulty>(node.At("Difficulty")),
          .Description = ReadDescription(node.At("Description")),
          .Reward = ReadReward(node.At("Reward"))};
}

DailyReward ReadReward(const Json& node) {
  return {.RewardType = ReadEnum<EDailyRewardType>(node.At("RewardType")),
          .Amount = node.At("Amount").AsInt(),
          .FoodItem = ReadOptional(node, "FoodItem", ReadFood),
          .WardrobeItem = ReadOptional(node, "WardrobeItem", ReadClothes),
          .ToyItem = ReadEnum<EToyRewards>(node.At("ToyItem"))};
}

// ParseIso reports failure as an empty optional; it becomes a JsonError here so that ReadSaved
// treats a bad date like other damage.
DateTime ReadTime(const Json& node) {
  const std::optional<DateTime> time = DateTime::ParseIso(node.AsString(), UtcOffset());
  if (!time) throw JsonError("the date is not ISO 8601");
  return *time;
}

// The callback may have filled part of its target before it throws, so on false the caller must
// drop whatever was collected. Exceptions other than JsonError pass through to the caller.
bool ReadSaved(std::string_view prefsKey, const std::function<void(const Json&)>& read) {
  if (!Prefs().HasKey(prefsKey)) return false;
  const std::string text = Prefs().GetString(prefsKey);
  Log::Info("{}: {}", prefsKey, text);
  try {
    // Parsing sits inside the try so that broken text and a refused board end the same way. The
    // preference itself is left as it is; replacing it is up to the caller.
    read(Json::Parse(text));
    return true;
  } catch (const JsonError& error) {
    Log::Error("The saved {} cannot be read, and a new board takes its place: {}", prefsKey, error.what());
    return false;
  }
}

}  // namespace plumopal::DailyTaskJson
