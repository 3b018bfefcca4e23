/*
 * Follows the daily board from drawing its tasks to saving and restoring it as text in the
 * preferences. New boards are drawn at random, so rules about them are checked over many draws or
 * with records that leave a single outcome. Saved boards are compared with the exact text, which
 * is then damaged piece by piece to show that a new board takes its place. The last tests starve
 * the draw of candidates and check that the real configuration does not.
 */
#include "meta/tasks/daily_tasks_data.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/task_board_test.h"
#include "pet/rooms/child_room/toys_inventory.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

// The key the board is saved under; tests read the text here and put damaged ones in its place.
constexpr char kBoardKey[] = "DAILY_TASKS_DATA";
// The upper bound is not itself drawn, so this range can only give 1.
constexpr char kCoin[] = R"({"rewardId": "COIN", "minCount": 1, "maxCount": 2})";

// Turns a board into text such as "EASY GROW_FOOD COIN potato", with tasks parted by commas.
// Amounts are left out because they may be random; an empty board gives an empty text.
std::string Summary(const std::vector<DailyTask>& tasks) {
  std::string summary;
  for (const DailyTask& task : tasks) {
    summary += fmt::format("{}{} {} {}", summary.empty() ? "" : ", ", NameOf(task.Difficulty),
                           NameOf(task.Description.TaskType), NameOf(task.Reward.RewardType));
    if (task.Description.SeedItem) summary += " " + task.Description.SeedItem->Id;
  }
  return summary;
}

class DailyTasksDataTest : public TaskBoardTest {};

TEST_F(DailyTasksDataTest, AFreshPlayerGetsATrackedSavedBoardOfThreeTypesThatNeverAsksForAHarvest) {
  SkipTutorial();
  StartCore();
  ASSERT_FALSE(Prefs().HasKey(kBoardKey));
  EXPECT_FALSE(DailyTasksData::HasCompleteTasks());
  // No board was saved at the start, so this one was made on demand, and the saved copy must agree
  // with the one handed out.
  EXPECT_EQ(Summary(DailyTasksData::GetSavedDailyTasksData().value().TasksList),
            Summary(DailyTasksData::GetDailyTasks().TasksList));

  // One board could miss a harvest or a repeated type by luck, so many are drawn.
  for (int board = 0; board < 40; ++board) {
    const DailyTasksData data = DailyTasksData::GetNewTaskData();
    // Stops the test before the loop below would index past a shorter list.
    ASSERT_EQ(data.TasksList.size(), 3u);
    std::set<EDailyTask> types;
    for (int i = 0; i < 3; ++i) {
      const DailyTask& task = data.TasksList[i];
      // The place in the list is the difficulty: 0 is easy, 1 normal and 2 hard.
      EXPECT_EQ(task.Difficulty, static_cast<EDailyTaskDifficulty>(i));
      EXPECT_NE(task.Description.TaskType, EDailyTask::GROW_FOOD);
      EXPECT_TRUE(DailyTaskProgressTracker::IsTaskTracking(task));
      types.insert(task.Description.TaskType);
    }
    // A set drops repeats, so three entries mean three different types.
    EXPECT_EQ(types.size(), 3u) << Summary(data.TasksList);
  }
}

TEST_F(DailyTasksDataTest, TheBoardsOpenAtLevelSix) {
  SkipTutorial();
  StartCore();
  // Levels 5 and 6 sit on either side of the limit; 1 and 20 show that it holds further out.
  for (const auto& [level, allowed] : {std::pair(1, false), {5, false}, {6, true}, {20, true}}) {
    GameManager::Profile().Level.Set(level);
    EXPECT_EQ(DailyTasksData::AreAllowed(), allowed) << level;
  }
}

TEST_F(DailyTasksDataTest, EatTasksChooseTheirFoodByDifficulty) {
  // The average level is 4, the highest 10.
  StartWith(Foods({1, 2, 3, 10}) + R"(, "dailyTasks": [)" + Record("EAT_FOOD", kCoin) + "]", 2);
  // Normal takes the foods up to the average of 4, and hard takes all of them. Easy leaves out
  // level 3 although it is below the average, so its limit is lower still.
  const std::pair<EDailyTaskDifficulty, std::vector<std::string>> expected[] = {
      {EDailyTaskDifficulty::EASY, {"food1", "food2"}},
      {EDailyTaskDifficulty::NORMAL, {"food1", "food2", "food3"}},
      {EDailyTaskDifficulty::HARD, {"food1", "food2", "food3", "food10"}}};
  for (const auto& [difficulty, foods] : expected) {
    std::set<std::string> drawn;
    // Enough draws to see the whole pool: even a food with a chance of one in four is missed in
    // all 100 less than once in a trillion times.
    for (int draw = 0; draw < 100; ++draw) {
      drawn.insert(DailyTaskDescription::GenerateRandomTaskDescription(difficulty).value().FoodItem.value().Id);
    }
    EXPECT_THAT(drawn, UnorderedElementsAreArray(foods)) << NameOf(difficulty);
  }
}

// From 5 to 6 there is one number to draw, since the upper bound is left out. The task's amount
// and the reward's amount follow the same rule.
TEST_F(DailyTasksDataTest, ARangeOfOneNumberAlwaysGivesThatNumber) {
  StartWith(R"("dailyTasks": [)" +
            Record("GAIN_EXP", R"({"rewardId": "COIN", "minCount": 5, "maxCount": 6})", "EASY", 5, 6) + "]");
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(DailyTaskDescription::GenerateRandomTaskDescription(EDailyTaskDifficulty::EASY).value().Amount, 5);
    EXPECT_EQ(DailyReward::GenerateRandomReward(EDailyTask::GAIN_EXP).Amount, 5);
  }
}

// One record of each kind a saved board can hold. The values differ where a mix-up could hide: the
// apple costs 4 but 6 in the premium price, and the cap has two slots.
constexpr char kRecords[] = R"(
  "food": [{"id": "apple", "level": 3, "hasInShop": true, "currency": "PREMIUM", "price": 4, "premPrice": 6,
            "energy": 20}],
  "clothes": [{"id": "cap", "category": "Hats", "localId": "capName", "event": ["none"], "slot": ["Head", "Face"], "currency": "NORMAL",
               "price": 40}],
  "seeds": [{"id": "potato", "seedType": "STANDARD", "level": 1, "iconResource": "StoreIcons/potato",
             "defaultTargetPlant": "potato", "currency": "NORMAL", "price": 5, "forceBuyCurrency": "PREMIUM",
             "targetPlant": [{"plant": "potato", "probability": 88}, {"plant": "potato_unique", "probability": 12}]}],
  "genetics": [{"targetPlant": "pomato", "seeds": ["potato", "tomato"], "helpCurrency": "PREMIUM", "helpPrice": 3}])";

/// Writes a board of every kind of record and its text.
class SavedBoardTest : public DailyTasksDataTest {
 protected:
  void SetUp() override {
    // These three task types need neither food nor seed, so a full board can still be drawn when
    // the saved one is refused.
    StartWith(std::string(kRecords) + R"(, "dailyTasks": [)" + Record("GAIN_EXP", kCoin) + "," +
              Record("WASH_BODY", kCoin) + "," + Record("WASH_TEETH", kCoin) + "]");
    const ModelDocument& model = GameModel::Data();
    DailyTasksData data;
    // Between them the three tasks hold a food, a seed and a crossing, and their rewards hold
    // clothes, a toy and a food, so each optional part is written both filled and empty.
    data.TasksList = {{EDailyTaskDifficulty::EASY,
                       {.TaskType = EDailyTask::EAT_FOOD, .Amount = 2, .FoodItem = model.FoodItems[0]},
                       {.RewardType = EDailyRewardType::CLOTHES, .WardrobeItem = *model.WardrobeItems.Find("cap")}},
                      {EDailyTaskDifficulty::NORMAL,
                       {.TaskType = EDailyTask::GROW_FOOD, .Amount = 3, .SeedItem = *model.Seeds.Find("potato")},
                       {.RewardType = EDailyRewardType::TOY, .Amount = 1, .ToyItem = EToyRewards::FROG}},
                      {EDailyTaskDifficulty::HARD,
                       {.TaskType = EDailyTask::GROW_FOOD, .Amount = 4, .GeneticsItem = model.Genetics[0]},
                       {.RewardType = EDailyRewardType::FOOD, .Amount = 250, .FoodItem = model.FoodItems[0]}}};
    // A tick is 100 ns, so this adds 0.12345 s. The seven digits would be 1234500, and the text
    // drops the two zeros at the end.
    data.GenerationTime = options.start + TimeSpan::FromTicks(1'234'500);
    DailyTasksData::SaveDailyTasks(data);
  }
};

TEST_F(SavedBoardTest, TheBoardIsWrittenInItsFixedFormAndReadBackTheSame) {
  // The apple occurs twice on the board, in a task and in a reward, and must read the same in
  // both.
  const std::string apple =
      R"({"Id":"apple","HasInShop":true,"Currency":1,"Price":4,"Level":3,"Energy":20,"PremiumPrice":6})";
  const std::string text = Prefs().GetString(kBoardKey);
  // Enumerations are written as numbers and absent items as null, but a reward without a toy still
  // writes 0. Saved boards depend on this form, so a renamed, moved or renumbered member would
  // show here.
  EXPECT_EQ(text,
            R"({"TasksList":[)"
            R"({"Difficulty":0,"Description":{"TaskType":5,"Amount":2,"IsComplete":false,"SeedItem":null,)"
            R"("GeneticsItem":null,"FoodItem":)" +
                apple +
                R"(},"Reward":{"RewardType":9,"Amount":0,"FoodItem":null,"WardrobeItem":)"
                R"({"Id":"cap","Category":"Hats","LocalId":"capName","Events":["none"],"Slots":[0,1]},"ToyItem":0}},)"
                R"({"Difficulty":1,"Description":{"TaskType":0,"Amount":3,"IsComplete":false,"SeedItem":)"
                R"({"Id":"potato","SeedType":0,"IconPath":"StoreIcons/potato","DefaultTargetPlant":"potato",)"
                R"("TargetPlants":[{"Plant":"potato","Probability":88},{"Plant":"potato_unique","Probability":12}],)"
                R"("Level":1},"GeneticsItem":null,"FoodItem":null},)"
                R"("Reward":{"RewardType":12,"Amount":1,"FoodItem":null,"WardrobeItem":null,"ToyItem":13}},)"
                R"({"Difficulty":2,"Description":{"TaskType":0,"Amount":4,"IsComplete":false,"SeedItem":null,)"
                R"("GeneticsItem":{"SeedList":["potato","tomato"],"TargetPlant":"pomato","HelpCurrency":1,)"
                R"("HelpPrice":3},"FoodItem":null},"Reward":{"RewardType":8,"Amount":250,"FoodItem":)" +
                apple +
                R"(,"WardrobeItem":null,"ToyItem":0}}],)"
                R"("GenerationTime":"2027-03-01T10:00:00.12345+00:00"})");

  const DailyTasksData restored = DailyTasksData::GetSavedDailyTasksData().value();
  const MFoodItem& food = restored.TasksList[0].Description.FoodItem.value();
  EXPECT_EQ(food.Id, "apple");
  EXPECT_EQ(food.Level, 3);
  EXPECT_EQ(restored.TasksList[0].Description.TaskType, EDailyTask::EAT_FOOD);
  EXPECT_EQ(restored.GenerationTime, options.start + TimeSpan::FromTicks(1'234'500));
  // Saving what was read must give the same text again, which covers the members not compared one
  // by one above.
  DailyTasksData::SaveDailyTasks(restored);
  EXPECT_EQ(Prefs().GetString(kBoardKey), text);
}

TEST_F(SavedBoardTest, AnUnreadableBoardGivesWayToANewOne) {
  const std::string good = Prefs().GetString(kBoardKey);
  // Changes only the first place where `part` occurs, so of the two apples just the task's one is
  // renamed. A `part` that does not occur makes `replace` throw, so a changed format cannot leave
  // a case undamaged unnoticed.
  const auto damaged = [&good](std::string_view part, std::string_view replacement) {
    std::string text = good;
    return text.replace(text.find(part), part.size(), replacement);
  };
  // Each text breaks one thing: the JSON is cut short, a member has the wrong type, an id is not
  // among the records, a number does not fit, or the time is no time.
  const std::string texts[] = {
      "{\"TasksList\":[",
      R"({"TasksList":3,"GenerationTime":"2027-03-01T10:00:00+00:00"})",
      damaged(R"("Id":"apple")", R"("Id":"cake")"),
      damaged(R"("Id":"cap")", R"("Id":"crown")"),
      damaged(R"("Id":"potato","SeedType")", R"("Id":"turnip","SeedType")"),
      damaged(R"("TargetPlant":"pomato")", R"("TargetPlant":"nothing")"),
      damaged(R"("RewardType":9)", R"("RewardType":10)"),
      damaged(R"("ToyItem":13)", R"("ToyItem":99)"),
      damaged(R"("Amount":2)", R"("Amount":"2")"),
      damaged("2027-03-01T10:00:00.12345+00:00", "yesterday"),
  };
  for (const std::string& text : texts) {
    Prefs().SetString(kBoardKey, text);
    // Counted afresh for each text, so that exactly one report is asked of each.
    const std::size_t problems = log.Problems().size();
    EXPECT_EQ(DailyTasksData::GetDailyTasks().TasksList.size(), 3u) << text;
    ASSERT_EQ(log.Problems().size(), problems + 1) << text;
    EXPECT_THAT(log.Problems().back(), HasSubstr("cannot be read"));
    // The new board has replaced the damaged text, so the saved one can be read again.
    EXPECT_TRUE(DailyTasksData::GetSavedDailyTasksData()) << text;
  }
}

// A configuration with too little to draw from, and the boards it must still give. `daily` and
// `grow` are texts from Summary, and an empty one means a board without tasks.
struct ScarceCase {
  const char* what;
  std::string members;
  std::string daily;
  std::string grow;
  bool allToysOwned = false;
};

TEST_F(DailyTasksDataTest, ADrawWithoutCandidatesFallsBackInsteadOfLooping) {
  const std::string seed =
      R"("seeds": [{"id": "potato", "seedType": "STANDARD", "level": 1, "targetPlant": [], "currency": "NORMAL", "forceBuyCurrency": "PREMIUM"}])";
  // A type is used once a board, so a lone GAIN_EXP record fills the easy place and leaves the
  // others empty. A reward that cannot be given, or a record that lists none, turns into coins.
  // Special clothes serve only the premium reward. The harvest record is left to the growing
  // board, which does without it as long as there is a seed, but finds none when one is above the
  // level and the other is a hybrid.
  const ScarceCase cases[] = {
      {"no food for the eat task nor for the food reward",
       R"("dailyTasks": [)" + Record("EAT_FOOD", kCoin) + "," + Record("GAIN_EXP", R"({"rewardId": "FOOD"})") + "]",
       "EASY GAIN_EXP COIN", ""},
      {"only special clothes",
       R"("clothes": [{"id": "crown", "category": "Special", "event": ["none"], "slot": ["Head"], "currency": "NORMAL"}], "dailyTasks": [)" +
           Record("GAIN_EXP", R"({"rewardId": "CLOTHES"})", "EASY") + "," +
           Record("WASH_BODY", R"({"rewardId": "PREMIUM_CLOTHES"})", "NORMAL") + "]",
       "EASY GAIN_EXP COIN, NORMAL WASH_BODY PREMIUM_CLOTHES", ""},
      {"every toy owned", R"("dailyTasks": [)" + Record("GAIN_EXP", R"({"rewardId": "TOY"})", "EASY") + "]",
       "EASY GAIN_EXP COIN", "", true},
      {"no record of the normal difficulty, none without rewards",
       R"("dailyTasks": [)" + Record("GAIN_EXP", "", "EASY HARD") + "," + Record("WASH_BODY", kCoin, "HARD") + "]",
       "EASY GAIN_EXP COIN, HARD WASH_BODY COIN", ""},
      {"only the harvest's record, and no seed within the level",
       R"("seeds": [{"id": "melon", "seedType": "STANDARD", "level": 9, "targetPlant": [], "currency": "NORMAL", "forceBuyCurrency": "PREMIUM"},
                    {"id": "pomato", "seedType": "HYBRID", "level": 1, "targetPlant": [], "currency": "NORMAL", "forceBuyCurrency": "PREMIUM"}], "dailyTasks": [)" +
           Record("GROW_FOOD", kCoin) + "]",
       "", ""},
      {"a seed but no harvest record", seed + R"(, "dailyTasks": [])", "",
       "EASY GROW_FOOD COIN potato, NORMAL GROW_FOOD COIN potato, HARD GROW_FOOD COIN potato"},
  };
  for (const ScarceCase& each : cases) {
    StartWith(each.members);
    if (each.allToysOwned) {
      // With every toy owned there is none left to draw.
      for (const EnumMember<EToyRewards>& toy : MembersOf<EToyRewards>()) ToysInventoryController::AddToy(toy.value);
    }
    EXPECT_EQ(Summary(DailyTasksData::GetNewTaskData().TasksList), each.daily) << each.what;
    const DailyGrowTasksData grow = DailyGrowTasksData::GetNewGrowTaskData();
    EXPECT_EQ(Summary(grow.TasksList), each.grow) << each.what;
    // The reward for the whole growing board is coins even when the board has no tasks.
    EXPECT_EQ(grow.Reward.RewardType, EDailyRewardType::COIN) << each.what;
  }
}

TEST_F(DailyTasksDataTest, TheConfigurationOffersEveryCountedTypeAtEveryDifficultyWithToysAndClothes) {
  SkipTutorial();
  StartCore();
  std::set<EDailyRewardType> rewards;
  for (const EnumMember<EDailyTask>& type : MembersOf<EDailyTask>()) {
    const auto& records = GameModel::Data().DailyTasksModel;
    const auto record = std::ranges::find(records, type.value, &MDailyTask::id);
    if (type.value == EDailyTask::FILL_ALL_NEEDS) {
      EXPECT_EQ(record, records.end()) << "nothing counts it";
      // There is no record to look into for this type, so the checks below must be passed over.
      continue;
    }
    ASSERT_NE(record, records.end()) << type.name;
    std::set<EDailyTaskDifficulty> difficulties;
    for (const MDailyTaskDifficulty& entry : record->difficulties) {
      // A range counts only if a number can be drawn from it: as the upper bound is left out, 5 to
      // 6 gives one and 5 to 5 none. An amount below 1 would ask for nothing.
      if (entry.minCount >= 1 && entry.maxCount > entry.minCount) difficulties.insert(entry.id);
    }
    EXPECT_EQ(difficulties.size(), 3u) << type.name;
    // Gathered over all types, since toys and clothes need to be offered somewhere, not by each
    // record.
    for (const MDailyTaskReward& reward : record->rewards) rewards.insert(reward.id);
  }
  EXPECT_THAT(rewards, Contains(EDailyRewardType::TOY));
  EXPECT_THAT(rewards, Contains(EDailyRewardType::CLOTHES));
}

}  // namespace
}  // namespace plumopal::test
