/*
 * Reports two scenes, a purchase and a tap, then compares the whole text of the two JSON-lines
 * files left in the data folder, so an extra or missing report fails the test.
 */
#include "services/analytics/analytics_manager.h"

#include "core/constants/scene_name.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

class AnalyticsManagerTest : public EngineTest {};

TEST_F(AnalyticsManagerTest, BothServicesGetTheSameReportsButOnlyTheSecondTheTaps) {
  // The splash scene adds no line to either file.
  AnalyticsManager::SceneLoaded(SceneName::SPLASH);
  AnalyticsManager::SceneLoaded(SceneName::BEDROOM);
  // TICKET is written as crystal, and the item type food is also the key that holds apple.
  AnalyticsManager::SpendVirtualCurrency("food", "apple", ECurrency::TICKET, 3);
  AnalyticsManager::TapOnPlumo("Head", "giggle");

  const std::string shared = R"({"event":"sceneLoaded","parameters":{"scene":"bedRoom"}})"
                             "\n"
                             R"({"event":"spendVirtualCurrency","parameters":)"
                             R"({"itemName":"food","currencyName":"crystal","value":3,"food":"apple"}})"
                             "\n";
  EXPECT_EQ(dataFolder.Read("analytics-1.jsonl"), shared);
  EXPECT_EQ(dataFolder.Read("analytics-2.jsonl"),
            shared + R"({"event":"tapOnPlumoLivingRoom","parameters":{"zone":"Head","animation":"giggle"}})" + "\n");
}

}  // namespace
}  // namespace plumopal::test
