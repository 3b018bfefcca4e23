/*
 * Starts the core on prepared save files and checks what it loads, what it writes back and when.
 * Saves are written on quitting, on going to the background and by a timer, and the back end can
 * supply what a file lacks. The tests compare file contents before and after such moments, also
 * when a write fails or the process is killed halfway.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "pet/needs/needs_manager.h"
#include "support/child_process.h"
#include "support/core_test.h"
#include "support/file_size_limit.h"
#include "support/loopback_server.h"

namespace plumopal::test {
namespace {

using ::testing::HasSubstr;

class PlayerDataTest : public CoreTest {};

// Compared byte for byte, so the order and spelling of the keys matter. levelXp has to agree with
// the other fields because it is computed anew: 700 lies halfway between the level ends 560 and
// 840, which gives 0.5.
constexpr const char* kProfile =
    R"({"level":2,"currency":7,"premiumCurrency":8,"ticketCurrency":9,"xp":700,"levelXp":0.5,"bonuses":["3/1/2027"],)"
    R"("achievments":["cup"],"events":{"tomato":2,"corn":1},"deviceToken":null,"country":"DE"})";

constexpr const char* kInventory =
    R"({"food":["apple","banana","apple"],"appliedClothes":[],"purchasedClothes":["supermanSuit"],"cartoons":["s1e1"],)"
    R"("downloadedCartoons":{"s1e1":"x"},"gardenBeds":[{"plantParams":{"plantId":"corn",)"
    R"("plantedAt":"03/01/2027 09:05:07","lastWateringAt":"03/01/2027 09:06:00",)"
    R"("lastSecondsChange":"03/01/2027 09:07:00","secondsTillGrowUp":40,"growUpEventExecuted":true},)"
    R"("weedParams":{"weedAppearTime":"12/31/9999 23:59:59"},"bufsParams":{"hasGrowPotion":true,)"
    R"("hasWaterPotion":false,"hasWeedPotion":true,"hasAutoWatering":false,)"
    R"("autoWateringAppearTime":"01/01/0001 00:00:00"}}],)"
    R"("greenhousePar":{"seedId0":"corn","seedId1":"tomato","geneticStartTime":"02/28/2027 23:00:00"},)"
    R"("seeds":["pomato"],"purchasedHelps":[{"plantId":"pomato","firstBuy":true,"secondBuy":false}]})";

TEST_F(PlayerDataTest, QuittingWritesBothSavesBackAsTheyWereRead) {
  dataFolder.Write("pdata.json", kProfile);
  dataFolder.Write("idata.json", kInventory);
  StartCore();
  // With the loaded files overwritten, the old text can only return if Quit() writes it.
  dataFolder.Write("pdata.json", "stale");
  dataFolder.Write("idata.json", "stale");
  Quit();
  EXPECT_EQ(dataFolder.Read("pdata.json"), kProfile);
  EXPECT_EQ(dataFolder.Read("idata.json"), kInventory);
  EXPECT_THAT(dataFolder.Read("analytics-2.jsonl"),
              HasSubstr(R"({"profile":{"Coins":7,"Crystals":8,"Tickets":9,"Level":2}})"));
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), Not(HasSubstr("Coins")));
}

TEST_F(PlayerDataTest, UnknownThingsAndRepeatedHintsAreDropped) {
  dataFolder.Write("idata.json", R"({"food":["stone","apple"],"appliedClothes":["sack"],"seeds":null,"more":1,)"
                                 R"("purchasedHelps":[{"plantId":"a","firstBuy":true},{"plantId":"a"}]})");
  StartCore();
  const Inventory& inventory = GameManager::Inventory();
  EXPECT_THAT(inventory.Food.Items(), ::testing::ElementsAre("apple"));
  EXPECT_TRUE(inventory.AppliedItems.empty());
  // The first entry for "a" is the one kept: it has firstBuy set, while the repeated one leaves it
  // out.
  EXPECT_TRUE(inventory.PurchasedHelps.Find("a")->firstBuy);
}

TEST_F(PlayerDataTest, DamagedSavesAreSetAsideAndThePlayerStartsAfresh) {
  // Each text goes into both files, so it must be unreadable as a profile and as an inventory: cut
  // short, wrong types, a fractional level with a bad date, invalid UTF-8, very deep nesting, and
  // a bare null.
  const std::string damagedTexts[] = {
      R"({"level":5,"food":["apple"],)",
      R"({"level":"5","food":"apple"})",
      R"({"level":5.5,"food":["apple"],"greenhousePar":{"geneticStartTime":"soon"}})",
      "{\"level\":5,\"food\":[\"apple\"],\"country\":\"\xff\"}",
      R"({"level":5,"food":["apple"],"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
      "null",
  };
  for (const std::string& text : damagedTexts) {
    SCOPED_TRACE(text.substr(0, 60));
    // Ends the running core first; its own save on quitting would otherwise replace the damaged
    // text written next.
    Quit();
    dataFolder.Write("pdata.json", text);
    dataFolder.Write("idata.json", text);
    StartCore();
    EXPECT_EQ(GameManager::Profile().Level.Value(), 1);
    EXPECT_EQ(GameManager::Inventory().Food.Count(), 0);
    // Comparing inside EXPECT_TRUE keeps a text of 200,000 brackets out of the failure message.
    EXPECT_TRUE(dataFolder.Read("pdata.json.damaged") == text);
    EXPECT_TRUE(dataFolder.Read("idata.json.damaged") == text);
  }
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr("Error: can't convert string to MInventory."));
}

TEST_F(PlayerDataTest, AFailedWriteKeepsTheOldSaveUntilTheTimedOne) {
  dataFolder.Write("pdata.json", kProfile);
  StartCore();
  GameManager::Profile().AddCurrency(1, ECurrency::NORMAL);
  {
    // The limit lasts for this block only, so the later timed save can succeed.
    const FileSizeLimit fullDisk(20);
    GoToBackground();
  }
  ComeBack(0);
  // The old text must still be there after 299 seconds and be replaced by 301, which brackets the
  // timed save. The coins then read 7 + 1 = 8.
  RunSeconds(299);
  EXPECT_EQ(dataFolder.Read("pdata.json"), kProfile);
  RunSeconds(2);
  EXPECT_THAT(dataFolder.Read("pdata.json"), HasSubstr(R"("currency":8,)"));
}

TEST_F(PlayerDataTest, AKillAtAnyMomentOfSavingLeavesEachFileOldOrNew) {
  const auto leave = [this] { GoToBackground(); };
  const auto readSaves = [this] {
    std::map<std::string, std::string> saves;
    for (const char* name : {"pdata.json", "idata.json", "prefs.json"}) saves[name] = dataFolder.Read(name);
    return saves;
  };
  StartCore();
  // A first complete save gives the old state that the killed runs are compared with.
  leave();
  ComeBack(60);
  const auto oldSaves = readSaves();
  // These two changes make the new profile and inventory differ from the old ones; equal texts
  // would hide which files had been replaced.
  GameManager::Profile().AddCurrency(1, ECurrency::NORMAL);
  GameManager::Inventory().Food.Add("apple");
  if (!KillAtSystemCall(0, leave)) GTEST_SKIP() << "this system does not let a process trace its child";

  // Equal outcomes fall together in the set. Four remain only if the files are replaced in one
  // fixed order, since another order would add a different mix.
  std::set<std::map<std::string, std::string>> leftBehind;
  // Moves the kill one system call later each round and puts the old files back before the next.
  // The round that returns false ends the loop without restoring anything, so what it leaves is
  // read as the new save.
  for (int stop = 0; KillAtSystemCall(stop, leave); ++stop) {
    leftBehind.insert(readSaves());
    for (const auto& [name, text] : oldSaves) dataFolder.Write(name, text);
  }
  const auto newSaves = readSaves();
  for (const auto& saves : leftBehind) {
    for (const auto& [name, text] : saves) EXPECT_THAT(text, ::testing::AnyOf(oldSaves.at(name), newSaves.at(name)));
  }
  // None, one, two and all three of the files were new.
  EXPECT_EQ(leftBehind.size(), 4u);
}

TEST_F(PlayerDataTest, TheBackEndFillsInWhatTheFilesLackAndReceivesTheLastSave) {
  LoopbackServer server;
  server.Answer("/users/profile", {.body = kProfile});
  server.Answer("/users/inventory", {.body = kInventory});
  server.Answer("/users/index", {.body = "42"});
  server.Answer("/users/country", {.body = "FR"});
  options.backend = server.Url();
  dataFolder.Write("idata.json", R"({"food":["apple"]})");
  StartCore();
  EXPECT_EQ(GameManager::Profile().Xp.Value(), 700);
  EXPECT_EQ(GameManager::Profile().index, "42");
  EXPECT_EQ(GameManager::Profile().Country, "FR");
  // The file's single apple wins over the three foods that the server offers.
  EXPECT_EQ(GameManager::Inventory().Food.Count(), 1);

  Quit();
  // The profile is requested once on loading and once on quitting. The inventory had a file, so
  // only its final save reaches the server.
  ASSERT_EQ(server.Requests("/users/profile").size(), 2u);
  ASSERT_EQ(server.Requests("/users/inventory").size(), 1u);
  EXPECT_EQ(server.Requests("/users/profile")[1].body, dataFolder.Read("pdata.json"));
  EXPECT_EQ(server.Requests("/users/inventory")[0].body, dataFolder.Read("idata.json"));
}

// The components are added by hand and left before any load, so a save here would store a state
// that was never read.
TEST_F(PlayerDataTest, LeavingBeforeTheLoadStoresNothing) {
  Scene().AddChild("GameManager").Add<GameManager>();
  Scene().AddChild("NeedsManager").Add<NeedsManager>();
  GoToBackground();
  Quit();
  EXPECT_THAT(dataFolder.Names(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace plumopal::test
