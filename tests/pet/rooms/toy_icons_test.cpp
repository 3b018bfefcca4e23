#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"
#include "pet/rooms/toy_rewards.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ToyIconsTest = EngineTest;

// A toy won as a reward is shown by its icon, so a toy kind added without one would leave an empty cell.
TEST_F(ToyIconsTest, EveryToyKindHasASquareIconUnderItsName) {
  for (const auto& [kind, name] : MembersOf<EToyRewards>()) {
    const auto icon = Resources::Load<Sprite>("Toys/Icons/" + std::string(name));
    ASSERT_TRUE(icon) << name;
    EXPECT_EQ(icon->Pixels().width, 256) << name;
    EXPECT_EQ(icon->Pixels().height, 256) << name;
  }
}

}  // namespace
}  // namespace plumopal::test
