/*
 * Starts the game with two needs already full and reads the task counters back from the
 * preferences, to show that a counter moves when a need becomes full and not with the time it
 * stays so.
 */
#include "engine/system/prefs.h"
#include "pet/needs/needs_manager.h"
#include "support/core_test.h"

namespace plumopal::test {
namespace {

class TaskHooksTest : public CoreTest {
 protected:
  static int Counted(const char* key) { return Prefs().GetInt(key, 0); }
};

TEST_F(TaskHooksTest, ANeedCountsWhenItBecomesFullNotWhileItStaysFull) {
  SkipTutorial();
  PresetNeed(ENeedType::TIREDNESS, 100);
  PresetNeed(ENeedType::WASH, 100);
  StartCore();
  RunSeconds(30);
  EXPECT_EQ(Counted("FILL_SLEEP_NEED_AMOUNT"), 1) << "full when the game started, then running down slowly";
  EXPECT_EQ(Counted("WASH_BODY_AMOUNT"), 1);

  ANeed& tiredness = NeedsManager::Need(ENeedType::TIREDNESS);
  // The need has to drop first, or filling it would not be a new passage to full.
  tiredness.Level.Set(60);
  ASSERT_TRUE(NeedsManager::Instance().IncreaseNeedToFull(ENeedType::TIREDNESS));
  RunSeconds(5);
  EXPECT_EQ(Counted("FILL_SLEEP_NEED_AMOUNT"), 2) << "filled once more";
}

}  // namespace
}  // namespace plumopal::test
