// Writes the first corpus of each fuzz target, from the shipped configuration and from the files that a returning
// player's game keeps: fuzz-seeds FOLDER makes FOLDER/<target>/.
#include <filesystem>
#include <fstream>

#include "platform/notification_file.h"
#include "engine/system/prefs.h"
#include "core/constants/string_constants.h"
#include "core/model/game_model.h"
#include "core/state/inventory_record.h"
#include "core/state/profile.h"
#include "core/state/profile_record.h"
#include "core/state/serializer.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "meta/tasks/daily_task_configuration.h"
#include "meta/tasks/daily_tasks_data.h"
#include "fuzz_game.h"
#include "memory_folder.h"

using namespace plumopal;
namespace fs = std::filesystem;

namespace {

// An existing folder is fine, so several seeds can go into one target's folder. Binary mode keeps
// the bytes as they are.
void Put(const fs::path& folder, const std::string& name, std::string_view bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

// Fills many fields with values unlike the defaults, so that the fuzzer starts from a save in
// which they are present.
MProfile ReturningProfile() {
  MProfile profile;
  profile.level = 8;
  // Derived from GetLevelXp, 3 points above its value for 7, so that it follows that method if the
  // levels change.
  profile.xp = Profile::GetLevelXp(7) + 3;
  profile.levelXp = 0.25;
  profile.currency = 640;
  profile.premiumCurrency = 12;
  profile.ticketCurrency = 3;
  profile.bonuses = {DateTime::FromParts(2027, 2, 28)->ToString(StringConstants::dateFormat)};
  profile.achievments = {"FIRST_FEED"};
  profile.events = {{"EAT_FOOD", 4}, {"WASH", 2}};
  profile.country = "FR";
  return profile;
}

// Takes its ids from the loaded configuration, so the game must have been started. Where the
// configuration has too few items, the lists are shorter or stay empty.
MInventory ReturningInventory() {
  const ModelDocument& model = GameModel::Data();
  MInventory inventory;
  for (const MFoodItem& food : model.FoodItems) {
    if (inventory.food.size() < 3) inventory.food.push_back(food.Id);
  }
  for (const MWardrobeItem& item : model.WardrobeItems) {
    // This test must come before the purchase below: only the first item finds the list still
    // empty. Items A, B and C give A applied, and A and B purchased. In the other order nothing
    // would be applied.
    if (inventory.purchasedClothes.empty()) inventory.appliedClothes.push_back(item.Id);
    if (inventory.purchasedClothes.size() < 2) inventory.purchasedClothes.push_back(item.Id);
  }
  // front() on an empty list is undefined, hence the check.
  if (!model.Cartoons.empty()) {
    inventory.cartoons = {model.Cartoons.front().Id};
    inventory.downloadedCartoons = {{model.Cartoons.front().Id, model.Cartoons.front().Id + ".mp4"}};
  }
  const DateTime planted = *DateTime::FromParts(2027, 3, 1, 8, 30);
  for (const MPlantItem& plant : model.Plants) {
    // At most two beds are planted, each with a different entry of the configuration's plants.
    if (inventory.gardenBeds.size() == 2) break;
    GardenbedConfig::AllParams bed;
    bed.plantParams = {.plantId = plant.Id,
                       .plantedAt = planted,
                       .lastWateringAt = planted,
                       .lastSecondsChange = planted,
                       .secondsTillGrowUp = 1200};
    bed.bufsParams.hasWaterPotion = true;
    // An hour after planting, so at 09:30, while the plant has 1200 seconds, or 20 minutes, left
    // to grow.
    bed.weedParams.weedAppearTime = planted.AddSeconds(3600);
    inventory.gardenBeds.push_back(bed);
  }
  // One more bed with default values, so that the save also holds one where nothing was planted.
  inventory.gardenBeds.emplace_back();
  for (const MSeedItem& seed : model.Seeds) {
    if (inventory.seeds.size() < 2) inventory.seeds.push_back(seed.Id);
  }
  // Both seeds are indexed here, so with fewer than two the greenhouse keeps its default.
  if (inventory.seeds.size() == 2) {
    inventory.greenhousePar = {inventory.seeds[0], inventory.seeds[1], planted};
  }
  if (!model.Genetics.empty()) inventory.purchasedHelps = {{model.Genetics.front().TargetPlant, true, false}};
  return inventory;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path root = argv[1];
  // Must run before the saves are built, as they read the configuration, and before the boards are
  // made.
  fuzz::StartGame();

  Put(root / "saves", "pdata.json", Serializer::Serialize(ReturningProfile()));
  Put(root / "saves", "idata.json", Serializer::Serialize(ReturningInventory()));
  // A profile of nothing but defaults, the opposite end from the returning player's.
  Put(root / "saves", "new-pdata.json", Serializer::Serialize(MProfile()));

  // These two calls leave the new boards in the game's preferences, from which they are read back
  // below as the text that the game itself stores.
  DailyTasksData::GetNewTaskData();
  DailyGrowTasksData::GetNewGrowTaskData();
  Put(root / "boards", "daily.json", Prefs().GetString(DailyTaskConfiguration::DAILY_TASKS_DATA_PREFS_KEY));
  Put(root / "boards", "grow.json", Prefs().GetString(DailyTaskConfiguration::DAILY_GROW_TASKS_DATA_PREFS_KEY));

  // A store apart from the game's own, so its file holds just the three keys set here: an integer,
  // a float and a string.
  fuzz::MemoryFolder folder;
  platform::Preferences prefs(folder);
  prefs.SetInt("MainTutorial", 7);
  prefs.SetFloat("HUNGRY", 62.5f);
  // A board is itself JSON text, so this seed has a string with escaped quotes in it.
  prefs.SetString(DailyTaskConfiguration::DAILY_TASKS_DATA_PREFS_KEY,
                  Prefs().GetString(DailyTaskConfiguration::DAILY_TASKS_DATA_PREFS_KEY));
  // The result can be dropped because at() below throws if no prefs.json was written.
  std::ignore = prefs.Flush();
  platform::NotificationFile notifications(folder);
  // Send names its channel by id, so the channel is registered first.
  notifications.RegisterChannel({.id = "needs"});
  notifications.Send({.title = "Plumo is hungry", .text = "Come back!", .time = *DateTime::FromParts(2027, 3, 1, 14)},
                     "needs");
  // An empty text and a time without an hour give the list a second, sparser entry.
  notifications.Send({.title = "The plants are ripe", .text = "", .time = *DateTime::FromParts(2027, 3, 2)}, "needs");
  Put(root / "prefs", "prefs.json", folder.files.at("prefs.json"));
  Put(root / "notifications", "notifications.json", folder.files.at(platform::NotificationFile::kFileName));
  return 0;
}
