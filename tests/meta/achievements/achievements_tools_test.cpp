/*
 * Plays growing events into a started game and reads back the shelf of cups, the clothes a cup
 * brings and the hints for crossings. The model has to be loaded before the player starts, and the
 * events come after both, since the cups are judged by what has been fired. Small handwritten
 * models replace the configuration where a test needs a particular clash of cups or clothes.
 */
#include "meta/achievements/achievements_tools.h"

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "meta/achievements/game_event_logger.h"
#include "support/log_capture.h"
#include "support/model_test.h"

namespace plumopal {
namespace {

using namespace AchievementsTools;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AchievementsTest : public test::ModelTest {
 protected:
  void StartPlayer() {
    Scene().AddChild("GameManager").Add<GameManager>();
    RunUntil(GameManager::CheckStatus);
  }

  // Fires the event once for each plant grown, so `times` is what the counts of the cups are
  // measured against.
  static void Grow(const std::string& plant, int times = 1) {
    for (int i = 0; i < times; ++i) GameEventLogger::FireEvent(plant);
  }

  // Gives fewer ids than asked for when the shelf is shorter, so a test can also show that nothing
  // follows.
  static std::vector<std::string> GoldIds(std::size_t most) {
    std::vector<std::string> ids;
    for (const AchievementsGroup& group : GetAllAchievementGroups()) {
      if (ids.size() < most) ids.push_back(group.GoldId());
    }
    return ids;
  }

  static std::vector<std::string> ClothesOf(const std::string& cup) {
    std::vector<std::string> ids;
    for (const MWardrobeItem* item : FindAchievement(cup)->GetRelevantWardrobeItems()) ids.push_back(item->Id);
    return ids;
  }
};

TEST_F(AchievementsTest, TheShelfIsOrderedByWinningThenByKindThenByMetal) {
  LoadModel();
  StartPlayer();
  EXPECT_FALSE(GetAllAchievementGroups().front().showHelpFinger);
  // The events are fired in the reverse of the expected shelf, so the order of firing cannot pass
  // for the sorting. Plain plants lead with 10, 6 and 1 grown, then the unique ones with 6 and 1,
  // then the crossing. The potato, not grown at all, comes after every winner.
  Grow("pomato");
  Grow("potato_unique");
  Grow("corn_unique", 6);
  Grow("carrot");
  Grow("corn", 6);
  Grow("pineapple", 10);
  EXPECT_THAT(GoldIds(7), ElementsAre("pineapple_gold", "corn_gold", "carrot_gold", "corn_unique_gold",
                                      "potato_unique_gold", "pomato", "potato_gold"));
}

TEST_F(AchievementsTest, AnEventWithTwoCupsOfOneMetalIsLeftOffTheShelf) {
  LoadModel(test::SmallModel(R"("achievements": [
      {"id": "a1", "eventId": "a", "type": "GOLD", "count": 1}, {"id": "b1", "eventId": "b", "type": "GOLD", "count": 2},
      {"id": "a2", "eventId": "a", "type": "GOLD", "count": 2}])"));
  StartPlayer();
  const test::LogCapture capture;
  Grow("a");
  EXPECT_THAT(GoldIds(3), ElementsAre("b1"));
  // One "a" reaches the count of `a1`, but with its group left out that win does not show.
  EXPECT_FALSE(HasAtLeastOneAchievementTaken());
  EXPECT_THAT(capture.Problems(), Contains(HasSubstr("Big achievement error here!")));
}

TEST_F(AchievementsTest, ACupBringsOnlyTheClothesThatWereLockedUntilNow) {
  LoadModel(test::SmallModel(R"("achievements": [
      {"id": "first", "eventId": "a", "type": "BRONZE", "count": 1}, {"id": "later", "eventId": "a", "type": "GOLD", "count": 2}],
    "clothes": [
      {"id": "hat", "currency": "NORMAL", "event": ["a"], "slot": ["Head"]},
      {"id": "cap", "currency": "NORMAL", "event": ["b", "a"], "slot": ["Head"]},
      {"id": "hood", "currency": "NORMAL", "event": ["c", "a"], "slot": ["Head"]},
      {"id": "wig", "currency": "NORMAL", "event": ["none", "a"], "slot": ["Head"]},
      {"id": "bow", "currency": "NORMAL", "event": ["c"], "slot": ["Head"]}])"));
  StartPlayer();
  // This unlocks the cap before any "a" is fired. The wig lists "none" and so was not locked to
  // begin with, and the bow does not list "a". Only the hat and the hood are left for the first
  // cup.
  Grow("b");
  Grow("a");
  EXPECT_THAT(ClothesOf("first"), ElementsAre("hat", "hood"));
  EXPECT_THAT(ClothesOf("later"), IsEmpty());
}

TEST_F(AchievementsTest, HintsExistOnlyForTheSeedsOfACrossing) {
  LoadModel();
  StartPlayer();
  EXPECT_EQ(GetHelpIconPath("pomato", 1), GameModel::GetSeedItem("tomato")->IconPath);
  // A crossing has two seeds, at 0 and 1, so these are the nearest indexes outside.
  for (const int index : {-1, 2}) EXPECT_EQ(GetHelpIconPath("pomato", index), "");
  EXPECT_EQ(GetHelpIconPath("potato", 0), "");
  EXPECT_FALSE(IsHelpAlreadyPurchased("potato", HybridHelpNum::FIRST));
}

}  // namespace
}  // namespace plumopal
