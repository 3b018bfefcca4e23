/*
 * Pins down how the text of Model.json becomes records: which keys may be absent, which odd values
 * are tolerated and which make the whole parse throw JsonError. The early tests mostly call
 * ModelDocument::Parse on a small valid document with one part added or replaced. Those that need
 * lookups between records, icons or build options load it through GameModel instead. The helpers
 * Cartoon and Plant write the fields a record cannot do without, so that a test varies just what
 * it is about.
 */
#include "core/model/model_document.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/ui/sprite.h"
#include "core/json/json.h"
#include "core/model/game_model.h"
#include "support/model_test.h"

namespace plumopal {
namespace {

using test::SmallModel;
using ModelDocumentTest = test::ModelTest;

// The arguments are pasted in unescaped, so a quote or backslash in them would break the JSON
// itself and hide what a test is after.
std::string Cartoon(std::string_view id, std::string_view url = "") {
  return fmt::format(R"({{"id": "{}", "urlDownload": "{}", "currency": "NORMAL", "blockViewRegion": [],
      "blockDownlRegion": [], "allowViewRegion": [], "allowDownlRegion": []}})",
                     id, url);
}

// Later tests rely on these numbers: growTime 90, dryTime 40 and sellPrice 7.
std::string Plant(std::string_view id) {
  return fmt::format(
      R"({{"id": "{}", "category": "UNIQUE", "growTime": 90, "dryTime": 40, "sellCurrency": "PREMIUM", "sellPrice": 7}})",
      id);
}

// Changes the first occurrence alone. If the text is not found, replace throws out_of_range, so a
// changed SmallModel cannot quietly turn a case into an unaltered document.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST_F(ModelDocumentTest, AbsentKeysTakeTheirDefaults) {
  const ModelDocument model = ModelDocument::Parse(SmallModel());
  EXPECT_EQ(model.PlantsInFridgeLimit, 2);
  EXPECT_EQ(model.GreenhouseAccessLevel, 10);
  EXPECT_EQ(model.AutowateringActiveSeconds, 300);
  EXPECT_EQ(model.TransitionCount, 0);
  EXPECT_EQ(model.Needs.at(ENeedType::TOILET).Priority, 0);
  // No priority at all is kept apart from priority 0.
  EXPECT_EQ(model.Needs.at(ENeedType::TEETH).Priority, std::nullopt);
  // The parser adds the tutorial's seed and plant itself, which is also why a document may not
  // define a plant with that id.
  EXPECT_TRUE(model.Seeds.Find("tutorial_test_seed") && model.Plants.Find("tutorial_test_seed"));
  // A missing localization is reported but does not fail the parse, and nothing else may be
  // reported.
  EXPECT_THAT(log.Problems(), testing::ElementsAre("Localization not found in Model.json!"));
}

TEST_F(ModelDocumentTest, ItIsLenientWhereNoHarmFollows) {
  const ModelDocument model = ModelDocument::Parse(SmallModel(R"(
      "levelLockPriceMultiplier": 2, "gardenBedAccessLevels": [1, 3, 5, 7, 9],
      "progress": [{"level": 5, "count": 1}, {"level": 5, "count": 2}],
      "dailyTasks": [{"id": "JUGGLE", "difficulties": [{}], "rewards": [{"rewardId": "TOY", "maxCount": 4}]}])"));
  EXPECT_EQ(model.LevelLockPriceMultiplier, 2.0f);
  // Five levels were given and the fifth is dropped. Fewer than four is an error, as the next test
  // shows.
  EXPECT_THAT(model.GardenBedAccessLevels, testing::ElementsAre(1, 3, 5, 7));
  // Level 5 is listed twice, and the later entry with its count of 2 wins.
  EXPECT_EQ(model.LevelsData.at(5).Currency, 2);
  const MDailyTask& task = model.DailyTasksModel.at(0);
  // An unknown task name falls back to GROW_FOOD, and a difficulty without an id to EASY.
  EXPECT_EQ(task.id, EDailyTask::GROW_FOOD);
  EXPECT_EQ(task.difficulties.at(0).id, EDailyTaskDifficulty::EASY);
  EXPECT_EQ(static_cast<int>(task.rewards.at(0).id), 12);
}

TEST_F(ModelDocumentTest, AnythingUnusableFailsTheWholeParse) {
  // Each document breaks a single rule, among them a fraction where a whole number belongs, too
  // few garden beds, two plants with one id, an empty id, a need left out and a span of zero.
  std::vector<std::string> documents = {
      SmallModel(R"("defaultCoins": 100.0)"),
      SmallModel(R"("gardenBedAccessLevels": [1, 2, 3])"),
      SmallModel(R"("sleepElixirPrice": {"currency": "normal"})"),
      SmallModel(R"("food": [{"id": "apple"}])"),
      SmallModel(R"("dailyTasks": [{"rewards": []}])"),
      SmallModel(R"("androidRankUrl": "file:///etc/passwd")"),
      SmallModel(fmt::format(R"("plants": [{0}, {0}])", Plant("twin"))),
      SmallModel(fmt::format(R"("plants": [{}])", Plant("tutorial_test_seed"))),
      SmallModel(fmt::format(R"("plants": [{}])", Plant(""))),
      Replaced(SmallModel(), "dailyTasks", "chores"),
      Replaced(SmallModel(), R"({"type": "JOY", "span": 10, "priority": 3},)", ""),
      Replaced(SmallModel(), "JOY", "WASH"),
      Replaced(SmallModel(), R"("span": 10)", R"("span": 0)"),
      Replaced(SmallModel(), R"("priority": 2)", R"("priority": -1)"),
  };
  // An id must be s, a number, e, a number, and nothing more. It also names files in the data
  // folder, so path parts are refused. The last episode number is larger than a 32-bit int can
  // hold.
  for (const char* id : {"", "s1", "s1e", "se1", "s1e-2", "s1e2/../x", "../s1e2", "s1e99999999999"}) {
    documents.push_back(SmallModel(fmt::format(R"("cartoons": [{}])", Cartoon(id))));
  }
  // Neither local paths nor asset names that lead out of the asset folder are accepted, nor an
  // address with a space in it.
  for (const char* url : {"file:///etc/passwd", "/etc/passwd", "asset:../pdata", "asset:/etc/passwd", "http://a b"}) {
    documents.push_back(SmallModel(fmt::format(R"("cartoons": [{}])", Cartoon("s1e1", url))));
  }
  for (const std::string& text : documents) EXPECT_THROW(ModelDocument::Parse(text), JsonError) << text;
}

TEST_F(ModelDocumentTest, CartoonsAreSortedByNumberNotByLetter) {
  const ModelDocument model = ModelDocument::Parse(SmallModel(fmt::format(
      R"("cartoons": [{}, {}, {}])", Cartoon("s2e1", "https://a.example/v"), Cartoon("s1e10"), Cartoon("s1e2"))));
  std::vector<int> episodes;
  episodes.reserve(model.Cartoons.size());
  for (const MCartoon& cartoon : model.Cartoons) episodes.push_back(cartoon.EpN);
  // Season comes before episode: s1e2, s1e10, s2e1. Sorted as text, s1e10 would come before s1e2.
  EXPECT_THAT(episodes, testing::ElementsAre(2, 10, 1));
}

TEST_F(ModelDocumentTest, TheLevelLockRoundsInSinglePrecision) {
  LoadModel(SmallModel());
  // The figures fit value times missing levels times 1.2, rounded up: 10 at three levels short
  // gives 36, and 3 gives 10.8 and so 11. As a float 1.2 is slightly too large, so 25 at one level
  // gives 31 and not 30. Order matters too: 50 at one level gives 61, but 10 at five levels gives
  // 60, because levels times 1.2 rounds to exactly 6 first. Without missing levels the value
  // stays, and a result too large for an int stops at its maximum.
  const struct {
    int value, lockLevel, playerLevel, price;
  } cases[] = {
      {25, 2, 1, 31}, {50, 2, 1, 61}, {10, 5, 2, 36}, {3, 4, 1, 11},  {1, 3, 1, 3},
      {10, 7, 2, 60}, {5, 10, 1, 54}, {10, 4, 4, 10}, {10, 4, 9, 10}, {2'000'000'000, 9, 1, 2'147'483'647},
  };
  for (const auto& [value, lockLevel, playerLevel, price] : cases) {
    EXPECT_EQ(MCurrencyPrice::GetPriceIncreasedByLevelLock(value, lockLevel, playerLevel), price) << value;
  }
}

TEST_F(ModelDocumentTest, APlantKnowsItsSeedPriceAndPicture) {
  LoadModel(SmallModel(fmt::format(R"("plants": [{}], "seeds": [{{"id": "pip", "seedType": "STANDARD",
      "currency": "NORMAL", "forceBuyCurrency": "PREMIUM", "targetPlant": [{{"plant": "pear_unique"}}]}}])",
                                   Plant("pear_unique"))));
  const MPlantItem& pear = *GameModel::GetPlantItem("pear_unique");
  // The plant's record does not name its seed; the link comes from the seed's targetPlant list.
  EXPECT_EQ(pear.SeedItem(), GameModel::GetSeedItem("pip"));
  // The document says 7, and this plant's price comes out as 14.
  EXPECT_EQ(pear.SellPrice(), MCurrencyPrice::CreatePremiumPrice(14));
  // The ending "_unique" is dropped, so the plant shares the picture of the plain pear.
  EXPECT_EQ(pear.SpritePath(), "StoreIcons/pear");
  EXPECT_FALSE(GameModel::HasSeedId(""));

  // Called on each plant, but just the tutorial plant may change; the other keeps its 40.
  for (const MPlantItem& plant : GameModel::Data().Plants) plant.DisableDry();
  EXPECT_EQ(pear.DryTime, 40);
  EXPECT_EQ(GameModel::GetPlantItem(MPlantItem::TUTORIAL_PLANT_ID)->DryTime, 10000);
}

TEST_F(ModelDocumentTest, RecordsFindTheirIcons) {
  const test::TempFolder& assets = UseOwnAssets();
  // The one icon in these assets, which food, clothes and achievement must all arrive at.
  assets.Write("StoreIcons/pear.png", Bitmap::Filled(2, 2, kWhite).EncodePng());
  assets.Write("Model.json", SmallModel(fmt::format(R"("plants": [{}], "food": [{{"id": "pear", "currency": "NORMAL"}}],
      "clothes": [{{"id": "pear", "currency": "NORMAL", "slot": [], "event": []}}],
      "achievements": [{{"eventId": "pear_unique", "type": "GOLD"}}, {{"eventId": "bath", "type": "GOLD"}}])",
                                                    Plant("pear_unique"))));
  LoadModel();
  const ModelDocument& model = GameModel::Data();
  const std::shared_ptr<const Sprite> pear = model.FoodItems.at(0).GetSprite();
  // Without this, the equalities below would also hold if every lookup gave null.
  ASSERT_TRUE(pear);
  EXPECT_EQ(model.WardrobeItems.Find("pear")->GetSprite(), pear);
  EXPECT_EQ(model.Achievements.at(0).Sprite(), pear);
  // "bath" is no plant, so this cup has no picture to borrow.
  EXPECT_EQ(model.Achievements.at(1).Sprite(), nullptr);

  EXPECT_EQ(MSeedItem::TutorialSeed().Sprite(), nullptr);
  // The tutorial seed's icon is not among these assets, and the failed lookup is noted with its
  // path.
  EXPECT_THAT(Missing::All(), testing::Contains(testing::HasSubstr("StoreIcons/potato")));
}

TEST_F(ModelDocumentTest, ADevelopmentBuildHurriesOnlyTheDocumentsPlants) {
  options.development = true;
  LoadModel(SmallModel(fmt::format(R"("plants": [{}])", Plant("pear"))));
  // The document says 90 and 40; the development build shortens both, but leaves the tutorial
  // plant's own time alone.
  EXPECT_EQ(GameModel::GetPlantItem("pear")->GrowTime, 25);
  EXPECT_EQ(GameModel::GetPlantItem("pear")->DryTime, 7);
  EXPECT_EQ(GameModel::GetPlantItem(MPlantItem::TUTORIAL_PLANT_ID)->GrowTime, 30);
}

}  // namespace
}  // namespace plumopal
