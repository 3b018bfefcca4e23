#include "core/game_manager.h"
#include "core/state/profile.h"
#include "pet/needs/needs_manager.h"
#include "support/core_test.h"

// The promises that the built-in configuration makes to a player, kept by the real rules.
namespace plumopal::test {
namespace {

using enum ENeedType;

class TuningTest : public CoreTest {
 protected:
  TuningTest() { SkipTutorial(); }

  static NeedsManager& Needs() { return NeedsManager::Instance(); }
};

// Joy lasts an hour, so the first hour's care earns the fifth level; the task boards of the sixth come the next day.
TEST_F(TuningTest, ANewcomerReachesTheFifthLevelInAnHour) {
  // What the tutorial leaves.
  dataFolder.Write("pdata.json", R"({"level":2,"xp":568})");
  for (const ENeedType type : {TOILET, HUNGRY, JOY}) PresetNeed(type, 50);
  for (const ENeedType type : {TIREDNESS, WASH, TEETH}) PresetNeed(type, 100);
  StartCore();
  const auto lookAfterThePet = [] {
    for (const ENeedType type : {TOILET, HUNGRY, WASH, JOY}) Needs().IncreaseNeedToFull(type);
  };

  // A minigame with fifteen coins and a potato every ten minutes, and at the end a dream.
  constexpr float kTirednessPerRound = 6 + 15 * 0.4f + 3;
  for (int round = 0; round < 6; ++round) {
    lookAfterThePet();
    ASSERT_TRUE(Needs().DecreaseTiredness(kTirednessPerRound));
    RunSeconds(600);
  }
  lookAfterThePet();
  Needs().IncreaseNeedToFull(TIREDNESS);
  EXPECT_EQ(GameManager::Profile().Level.Value(), 5) << GameManager::Profile().Xp.Value();
}

TEST_F(TuningTest, APetWithNothingLeftRecoversForFree) {
  for (const auto& [type, name] : MembersOf<ENeedType>()) PresetNeed(type, 0);
  StartCore();
  ASSERT_TRUE(NeedsManager::IsSad().Value());

  EXPECT_TRUE(Needs().IncreaseNeedToFull(TOILET));
  // The free food at its least filling.
  for (int meal = 0; meal < 5; ++meal) EXPECT_TRUE(Needs().IncreaseNeed(HUNGRY, 5));
  Needs().GoToSleep();
  RunSeconds(2);
  EXPECT_TRUE(Needs().IncreaseNeedToFull(WASH));
  EXPECT_TRUE(Needs().IncreaseNeedToFull(JOY));
  EXPECT_FALSE(Needs().HasAnyCritical());
}

}  // namespace
}  // namespace plumopal::test
