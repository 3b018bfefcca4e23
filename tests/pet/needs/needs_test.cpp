/*
 * Checks how the pet's needs run down, call for attention, hold each other back and recover, with
 * the game's core running on a clock that the tests move. Most tests preset or lower some levels,
 * start the core, let time pass and read the levels through NeedsManager. Presets and
 * configuration files have to be written before the core starts. StartCoreAgain stands for a
 * closed and reopened game, GoToBackground and ComeBack for one that was left and resumed.
 */
#include <map>
#include <tuple>

#include <fmt/core.h>

#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "support/core_test.h"
#include "support/model_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;

// The built-in tuning: every need starts at 80 and is critical at 20; the toilet is the most urgent, then hunger.
class NeedsTest : public CoreTest {
 protected:
  NeedsTest() { SkipTutorial(); }

  static NeedsManager& Needs() { return NeedsManager::Instance(); }
  static float LevelOf(ENeedType type) { return NeedsManager::Need(type).Level.Value(); }

  /// Starts with three needs of one priority, listed in that order, and every need at 90.
  void StartWithEquals(ENeedType first, ENeedType second, ENeedType third) {
    std::string needs;
    for (const auto& [type, priority] :
         {std::pair(first, 1), {second, 1}, {third, 1}, {TIREDNESS, 2}, {JOY, 3}, {TEETH, 4}}) {
      // The order of the entries matters as much as the priorities, since it decides between
      // equals. The comma goes before each entry but the first.
      needs += fmt::format(R"({}{{"type": "{}", "span": 1000, "defaultValue": 90, "priority": {}}})",
                           needs.empty() ? "" : ",", NameOf(type), priority);
    }
    UseOwnAssets().Write("Model.json", SmallModel(fmt::format(R"("needCriticalValue": 20, "needs": [{}])", needs)));
    StartCore();
  }

  Lifetime listening;
};

// Levels fall in steps: the toilet loses 1 every 40 seconds, so 120 seconds take 80 to 77. A
// smooth fall would stand at 76.9875 after 120.5 seconds, outside the tolerance.
TEST_F(NeedsTest, EachRunsDownAtItsOwnPace) {
  StartCore();
  RunSeconds(120.5);
  const std::pair<ENeedType, float> expected[] = {{TOILET, 77}, {HUNGRY, 79.32f}, {TIREDNESS, 79.9f},
                                                  {JOY, 77},    {WASH, 79},       {TEETH, 79}};
  for (const auto& [type, level] : expected) EXPECT_NEAR(LevelOf(type), level, 0.002) << NameOf(type);
}

TEST_F(NeedsTest, TheTimeAwayCountsOnceHoweverThePlayerLeft) {
  StartCore();
  GoToBackground();
  // An hour costs 3 points of tiredness and 21 of hunger. The toilet would lose 3600 / 40 = 90 of
  // its 80 and stops at 0.
  ComeBack(3600);
  EXPECT_NEAR(LevelOf(TIREDNESS), 77, 0.001);
  EXPECT_EQ(LevelOf(HUNGRY), 59);
  EXPECT_EQ(LevelOf(TOILET), 0);

  StartCoreAgain(3600);
  EXPECT_NEAR(LevelOf(TIREDNESS), 74, 0.001);
  EXPECT_EQ(LevelOf(HUNGRY), 38);

  // The game is left and then closed without coming back, and the hour still counts once: 74 to
  // 71.
  GoToBackground();
  device->clock.Advance(3600);
  StartCoreAgain();
  EXPECT_NEAR(LevelOf(TIREDNESS), 71, 0.001);

  // A clock set back, as when summer time ends, costs the pet nothing.
  const float hunger = LevelOf(HUNGRY);
  StartCoreAgain(-60);
  EXPECT_NEAR(LevelOf(TIREDNESS), 71, 0.001);
  EXPECT_EQ(LevelOf(HUNGRY), hunger);
}

TEST_F(NeedsTest, ACriticalNeedIsShownAndHoldsBackTheLessUrgent) {
  PresetNeed(TOILET, 10);
  PresetNeed(HUNGRY, 10);
  StartCore();
  int shown = 0;
  NeedsManager::Toilet().OnCriticalValue.Subscribe(listening, [&shown] { ++shown; });
  RunSeconds(11.5);
  EXPECT_EQ(shown, 2);

  // The toilet is more urgent and still critical, so both calls are refused, and each refusal
  // shows the critical need once more: 2 + 2 = 4.
  EXPECT_FALSE(Needs().IncreaseNeed(HUNGRY, 30));
  EXPECT_FALSE(Needs().DecreaseTiredness(6));
  EXPECT_EQ(shown, 4);
  EXPECT_TRUE(Needs().IncreaseNeed(JOY, 1));
  EXPECT_TRUE(Needs().IncreaseNeed(TEETH, 1));

  EXPECT_TRUE(Needs().IncreaseNeedToFull(TOILET));
  EXPECT_EQ(Prefs().GetInt("FILL_TOILET_NEED_AMOUNT"), 1);
  EXPECT_TRUE(Needs().IncreaseNeed(HUNGRY, 30.5f));
  // The toilet goes from 10 to 100 and brings 90. Hunger brings 6 for each whole point, so 30.5
  // counts as 30 and gives 180. The sum is 271.
  EXPECT_EQ(Prefs().GetInt("GAIN_EXP_AMOUNT"), 1 + 90 + 6 * 30);
  RunSeconds(30);
  EXPECT_EQ(shown, 4);
}

TEST_F(NeedsTest, OfEqualPrioritiesOnlyTheNextInTheConfigurationPassesACriticalNeed) {
  // The same three needs in different orders show that the place in the list decides, and not the
  // type.
  for (const auto& [first, second, third] :
       {std::tuple(TOILET, HUNGRY, WASH), {WASH, HUNGRY, TOILET}, {HUNGRY, WASH, TOILET}}) {
    SCOPED_TRACE(NameOf(first));
    StartWithEquals(first, second, third);
    // From 90 to 10, below the critical 20.
    NeedsManager::Need(first).Decrease(80);
    EXPECT_TRUE(Needs().IncreaseNeed(second, 1));
    EXPECT_FALSE(Needs().IncreaseNeed(third, 1));
    Needs().IncreaseNeedToFull(first);
  }
}

TEST_F(NeedsTest, CriticalNeedsOfEqualPriorityAreShownByTurns) {
  StartWithEquals(TOILET, HUNGRY, WASH);
  std::map<ENeedType, int> shown;
  for (MainNeed* need : {&NeedsManager::Toilet(), &NeedsManager::Hungry(), &NeedsManager::Tiredness()}) {
    // Lowered before the subscription, so a signal raised by the decrease itself would not be
    // counted.
    need->Decrease(100);
    need->OnCriticalValue.Subscribe(listening, [&shown, need] { ++shown[need->Type()]; });
  }
  RunSeconds(1000);
  EXPECT_GT(shown[TOILET], 0);
  EXPECT_GT(shown[HUNGRY], 0);
  EXPECT_EQ(shown[TIREDNESS], 0);
}

TEST_F(NeedsTest, TheFarmHearsOfACriticalNeedOnceAndThePetIsSadOnlyWhenAllAre) {
  StartCore();
  int notices = 0;
  NeedsManager::OnNeedsNotifyOnFarm().Subscribe(listening, [&notices] { ++notices; });
  // Wash falls to 0 and the toilet to 10. No notice comes within the calls; it follows as time
  // runs, one for both needs.
  NeedsManager::Wash().Decrease(100);
  NeedsManager::Toilet().Decrease(70);
  EXPECT_EQ(notices, 0);
  RunSeconds(3);
  EXPECT_EQ(notices, 1);

  NeedsManager::Hungry().Decrease(100);
  NeedsManager::Joy().Decrease(100);
  // Tiredness stands at 1 here and the pet isn't sad yet; the last point, to 0, makes it so. Teeth
  // are never lowered and don't prevent it.
  NeedsManager::Tiredness().Decrease(79);
  RunSeconds(2);
  EXPECT_FALSE(NeedsManager::IsSad().Value());
  NeedsManager::Tiredness().Decrease(1);
  RunSeconds(2);
  EXPECT_TRUE(NeedsManager::IsSad().Value());
  EXPECT_EQ(notices, 4);
}

TEST_F(NeedsTest, SleepRestsThePetAlsoWhileTheGameIsClosed) {
  PresetNeed(TIREDNESS, 10);
  StartCore();
  Needs().GoToSleep();
  // The second call must not make the rest count twice.
  Needs().GoToSleep();
  RunSeconds(9.5);
  EXPECT_NEAR(LevelOf(TIREDNESS), 10.1, 0.001);

  // Sleep gives 0.01 a second while the game is closed: 1000 seconds add 10. The later 10'000
  // would add 100 to 20.1, and the level stops at 100.
  StartCoreAgain(1000);
  EXPECT_TRUE(NeedsManager::CanSleep());
  EXPECT_NEAR(LevelOf(TIREDNESS), 20.1, 0.001);

  Needs().GoToSleep();
  GoToBackground();
  ComeBack(10'000);
  EXPECT_FALSE(NeedsManager::CanSleep());
  EXPECT_EQ(LevelOf(TIREDNESS), 100);
  // Awake again, the pet loses 0.01 every 12 seconds, so one step falls within 13.5.
  RunSeconds(13.5);
  EXPECT_NEAR(LevelOf(TIREDNESS), 99.99, 0.001);
}

TEST_F(NeedsTest, TheTutorialsFourStepsBringTheSecondLevelAndStartTheTimers) {
  // Undoes the constructor's SkipTutorial, and so has to come before the core starts.
  Prefs().DeleteKey("MainTutorial");
  StartCore();
  for (const ENeedType type : {JOY, HUNGRY, TOILET}) {
    RunSeconds(2);
    EXPECT_EQ(LevelOf(type), 20);
    Needs().IncreaseNeed(type, 80);
    MainTutorial::MarkStepDone(type);
    GameManager::MainTutorial().NextState();
    // The restart after each step shows that the progress is kept.
    StartCoreAgain();
  }
  Needs().GoToSleep();
  RunSeconds(7.5);
  EXPECT_FALSE(NeedsManager::CanSleep());
  EXPECT_EQ(LevelOf(TIREDNESS), 100);
  EXPECT_EQ(GameManager::Profile().Xp.Value(), 4 * 142);
  EXPECT_EQ(GameManager::Profile().Level.Value(), 2);

  GameManager::MainTutorial().NextState();
  // The first step of the toilet's timer, 40 seconds after the tutorial ends.
  RunSeconds(40.5);
  EXPECT_NEAR(LevelOf(TOILET), 99, 0.001);
}

}  // namespace
}  // namespace plumopal::test
