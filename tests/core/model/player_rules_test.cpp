/*
 * Tests the rules that depend on the player as well as on the model: level locks, regions and
 * achievements. SetUp loads the model first, then adds a GameManager and waits until it is ready,
 * because the tests change its Profile and then ask the records again.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "support/model_test.h"

namespace plumopal {
namespace {

class PlayerRulesTest : public test::ModelTest {
 protected:
  void SetUp() override {
    LoadModel();
    Scene().AddChild("GameManager").Add<GameManager>();
    RunUntil(GameManager::CheckStatus);
  }
};

TEST_F(PlayerRulesTest, OnlyCrystalPricesRiseBeforeTheirLevel) {
  GameManager::Profile().Level.Set(2);
  // Level 2 is three short of 5, so 10 rises to 36.
  EXPECT_EQ(MCurrencyPrice::CreatePremiumPrice(10).LevelLockIncrease(5), MCurrencyPrice::CreatePremiumPrice(36));
  EXPECT_EQ(MCurrencyPrice::CreateNormalPrice(10).LevelLockIncrease(5), MCurrencyPrice::CreateNormalPrice(10));
}

TEST_F(PlayerRulesTest, CartoonsFollowThePlayersCountry) {
  // A copy, so that the region lists can be changed without touching the loaded model.
  MCartoon cartoon = GameModel::Data().Cartoons.at(0);
  cartoon.BlockViewRegion = {"SE"};
  cartoon.AllowDownRegion = {"SE"};
  // An empty country or one not listed passes a block list but fails a filled allow list.
  EXPECT_TRUE(cartoon.IsCartoonViewAllowed());
  EXPECT_FALSE(cartoon.IsCartoonDownloadAllowed());

  GameManager::Profile().UpdateCountryCode("SE");
  EXPECT_FALSE(cartoon.IsCartoonViewAllowed());
  EXPECT_TRUE(cartoon.IsCartoonDownloadAllowed());
}

TEST_F(PlayerRulesTest, ACupIsTakenAtItsCount) {
  const MAchiev& cup = GameModel::Data().Achievements.at(0);
  EXPECT_EQ(cup.TakenType(), std::nullopt);
  // Reaching the count exactly is enough.
  GameManager::Profile().Events.Set(cup.EventId, cup.Count);
  EXPECT_EQ(cup.TakenType(), cup.Type);
}

}  // namespace
}  // namespace plumopal
