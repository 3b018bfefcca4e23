/*
 * Checks the game's own Model.json as a whole: ids that point from one record to another, texts,
 * pictures, and number ranges the rules depend on. SetUp loads the document before each test, and
 * the bodies read it through the fixture's model reference. Failures name the record by its id or
 * level, so one run can list several bad records. ASSERT stops a test where the lines after it
 * depend on the result.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/model/add_model.h"
#include "core/model/game_model.h"
#include "core/settings/deployment.h"
#include "core/ui/localization.h"
#include "support/model_test.h"

// What the game takes for granted of its configuration, so that a slip in editing Model.json fails here.
namespace plumopal {
namespace {

class BuiltInModelTest : public test::ModelTest {
 protected:
  void SetUp() override {
    LoadModel();
    // A fatal failure in SetUp keeps the test body from running, so a document that did not load
    // shows up as the logged problems and not as a row of follow-up failures.
    ASSERT_TRUE(GameModel::IsLoaded()) << testing::PrintToString(log.Problems());
  }

  // Asking for exactly one match rejects a duplicate id as well as an unknown one.
  bool IsFood(const std::string& id) const { return std::ranges::count(model.FoodItems, id, &MFoodItem::Id) == 1; }
  // A smaller number is more urgent. A need without a priority makes value() throw, which fails
  // the test.
  int PriorityOf(ENeedType type) const { return model.Needs.at(type).Priority.value(); }

  // Bound while the fixture is constructed, before SetUp loads anything, so Data() has to return
  // the same object before and after loading.
  const ModelDocument& model = GameModel::Data();
};

TEST_F(BuiltInModelTest, ItLoadsWithoutComplaintAndEverythingHasItsTextAndPicture) {
  // The task boards show a food or an outfit by its record's own sprite.
  for (const MFoodItem& food : model.FoodItems) {
    // The results here are dropped on purpose: what matters is what the lookups leave in
    // Missing::All() and the log, which are read at the end.
    LocalizationUtil::Tr(food.Id);
    food.GetSprite();
  }
  for (const MWardrobeItem& item : model.WardrobeItems) {
    LocalizationUtil::Tr(item.Id);
    item.GetSprite();
  }
  for (const MSeedItem& seed : model.Seeds) LocalizationUtil::Tr(seed.Id);
  for (const MCartoon& cartoon : model.Cartoons) LocalizationUtil::Tr(cartoon.Id);
  // Previews arrive over several frames. Waiting for the last one lets anything they report get in
  // before the lists are checked.
  RunUntil([this] { return GameModel::Previews().Count() == std::ssize(model.Cartoons); });
  EXPECT_THAT(Missing::All(), testing::IsEmpty());
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
  // The expression has to match the whole code: eight characters, digits or lower-case a to f.
  EXPECT_THAT(Deployment::Get().bonusCode, testing::MatchesRegex("[0-9a-f]{8}"));
}

TEST_F(BuiltInModelTest, SeedsPlantsAndCrossingsFitTogether) {
  for (const MSeedItem& seed : model.Seeds) {
    EXPECT_TRUE(GameModel::HasPlantId(seed.DefaultTargetPlant)) << seed.Id;
    EXPECT_FALSE(seed.TargetPlants.empty()) << seed.Id;
    for (const auto& [plant, weight] : seed.TargetPlants)
      EXPECT_TRUE(GameModel::HasPlantId(plant) && weight > 0) << plant;
  }
  for (const MPlantItem& plant : model.Plants) {
    SCOPED_TRACE(plant.Id);
    // Fatal because the price check below dereferences the seed.
    ASSERT_TRUE(plant.SeedItem());
    EXPECT_TRUE(plant.GrowTime > 0 && plant.DryTime > 0);
    // Equal prices fail too: a plant grown from a seed bought for 10 must sell for at least 11.
    EXPECT_GT(plant.SellPrice().Value, plant.SeedItem()->BuyPrice().Value);
    // The fridge's limit counts a crop under the plant's id.
    EXPECT_TRUE(plant.Category != EPlantCategory::SIMPLE || (plant.TargetFood == plant.Id && IsFood(plant.Id)));
  }
  // Inner sets ignore order, so a crossing of a with b and one of b with a count as the same pair,
  // and the second emplace fails.
  std::set<std::set<std::string>> pairs;
  for (const MGeneticsItem& crossing : model.Genetics) {
    SCOPED_TRACE(crossing.TargetPlant);
    EXPECT_THAT(crossing.SeedList,
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::Truly(GameModel::HasSeedId))));
    EXPECT_TRUE(pairs.emplace(crossing.SeedList.begin(), crossing.SeedList.end()).second);
    // The result is stocked as a seed, and its hints are found by the id of its gold cup.
    EXPECT_TRUE(GameModel::HasSeedId(crossing.TargetPlant));
    // Compares the achievement's own Id, not its EventId, with the plant.
    EXPECT_EQ(std::ranges::count(model.Achievements, crossing.TargetPlant, &MAchiev::Id), 1);
  }
}

TEST_F(BuiltInModelTest, EveryPlantHasItsPictureAndShowsOnlyItsFirstStage) {
  for (const MSeedItem& seed : model.Seeds) EXPECT_TRUE(seed.Sprite()) << seed.Id;
  for (const MPlantItem& plant : model.Plants) {
    SCOPED_TRACE(plant.Id);
    EXPECT_TRUE(plant.Sprite());
    // The model is really built in the scene, since the stages are child objects looked up by
    // name.
    Object& object = AddModel(Scene(), plant.ResourcePath);
    for (const std::string_view name : {"growing1", "growing2", "growdUp", "growing1_dry", "growing2_dry"}) {
      const Object* stage = object.TryFind(name);
      ASSERT_TRUE(stage) << name;
      // Exactly growing1 may start active; a second visible stage would be drawn over it.
      EXPECT_EQ(stage->IsActive(), name == "growing1") << name;
    }
  }
}

TEST_F(BuiltInModelTest, RewardsAndUnlocksNameThingsThatExist) {
  for (const auto& [level, rewards] : model.LevelsData) {
    // An empty id means the level gives no reward of that kind.
    EXPECT_TRUE(rewards.FoodId.empty() || IsFood(rewards.FoodId)) << level;
    EXPECT_TRUE(rewards.PlantId.empty() || GameModel::HasPlantId(rewards.PlantId)) << level;
  }
  for (const MWardrobeItem& item : model.WardrobeItems) {
    // Both lists must be filled: an item tied to no plant says so with the event "none".
    EXPECT_FALSE(item.Events.empty() || item.Slots.empty()) << item.Id;
    for (const std::string& event : item.Events) EXPECT_TRUE(event == "none" || GameModel::HasPlantId(event)) << event;
  }
  std::set<std::pair<std::string, EAchievType>> cups;
  for (const MAchiev& cup : model.Achievements) {
    // The emplace comes last, so a cup with no plant or no count is not recorded. One plant may
    // have several cups if their types differ.
    EXPECT_TRUE(cup.PlantItem() && cup.Count > 0 && cups.emplace(cup.EventId, cup.Type).second) << cup.Id;
  }
}

TEST_F(BuiltInModelTest, ItHoldsWhatTheGameAsksForByName) {
  for (const char* id : {"rockSuit", "supermanSuit"}) EXPECT_TRUE(model.WardrobeItems.Find(id)) << id;
  for (const char* id : {"potato", "genetic_fail"}) EXPECT_TRUE(GameModel::HasSeedId(id)) << id;
  for (const char* id : {"grow_potion", "dry_potion", "weed_potion", "auto_watering"}) {
    EXPECT_TRUE(model.BuffPrices.Find(id)) << id;
  }
  EXPECT_THAT(model.DailyBonuses, testing::SizeIs(7));
}

TEST_F(BuiltInModelTest, EveryTaskThatCanBeDoneComesAtEveryDifficulty) {
  // A misspelt type would pass for a second GROW_FOOD.
  for (const auto& [type, name] : MembersOf<EDailyTask>()) {
    // FILL_ALL_NEEDS must not appear in the document at all, while each other task appears exactly
    // once.
    const int expected = type == EDailyTask::FILL_ALL_NEEDS ? 0 : 1;
    EXPECT_EQ(std::ranges::count(model.DailyTasksModel, type, &MDailyTask::id), expected) << name;
  }
  for (const MDailyTask& task : model.DailyTasksModel) {
    SCOPED_TRACE(NameOf(task.id));
    for (const auto& [difficulty, name] : MembersOf<EDailyTaskDifficulty>()) {
      // An entry without an id is read as EASY, so it would show up here as a second EASY.
      EXPECT_EQ(std::ranges::count(task.difficulties, difficulty, &MDailyTaskDifficulty::id), 1) << name;
    }
    // The bounds must differ: 1 to 2 passes, 1 to 1 does not.
    for (const auto& range : task.difficulties) EXPECT_TRUE(0 < range.minCount && range.minCount < range.maxCount);
    EXPECT_FALSE(task.rewards.empty());
    // Depends on the order of the enumerators: rewards up to and including EXP need a minimum
    // above zero, those after it must not have one. Reordering EDailyRewardType changes what this
    // checks.
    for (const auto& reward : task.rewards) EXPECT_EQ(reward.minCount > 0, reward.id <= EDailyRewardType::EXP);
  }
}

TEST_F(BuiltInModelTest, APennilessPlayerCanAlwaysRecover) {
  // One and the same food has to meet all four conditions.
  EXPECT_TRUE(std::ranges::any_of(model.FoodItems, [](const MFoodItem& food) {
    return food.HasInShop && food.Level <= 1 && food.Price == 0 && food.Energy > 0;
  }));
  // Sleep is slow: were it the more urgent, it would bar the toilet and the kitchen meanwhile.
  EXPECT_LT(PriorityOf(ENeedType::TOILET), PriorityOf(ENeedType::TIREDNESS));
  EXPECT_LT(PriorityOf(ENeedType::HUNGRY), PriorityOf(ENeedType::TIREDNESS));
}

}  // namespace
}  // namespace plumopal
