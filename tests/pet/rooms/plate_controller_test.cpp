/*
 * Checks with a table of cases how much hunger a food satisfies, depending on its currency, its
 * level and the player's.
 */
#include "pet/rooms/kitchen/plate_controller.h"

#include <gtest/gtest.h>

#include "core/model/pet_records.h"

namespace plumopal::test {
namespace {

TEST(PlateController, CoinFoodGoesByItsLevelAndAnyOtherByItsEnergy) {
  struct Case {
    ECurrency currency;
    int foodLevel;
    int playerLevel;
    float amount;
  };
  // Coin food gives 20 * food level / player level, rounded down and at least 5: 60 / 7 gives 8,
  // and 40 / 9 would give 4 but gives 5. Player level 0 counts as 1.
  const Case cases[] = {
      {ECurrency::NORMAL, 1, 1, 20},   {ECurrency::NORMAL, 3, 7, 8},  {ECurrency::NORMAL, 2, 9, 5},
      {ECurrency::NORMAL, 10, 2, 100}, {ECurrency::NORMAL, 2, 0, 40}, {ECurrency::PREMIUM, 1, 20, 30},
      {ECurrency::TICKET, 20, 1, 30},
  };
  for (const Case& row : cases) {
    MFoodItem food;
    food.Currency = row.currency;
    food.Level = row.foodLevel;
    food.Energy = 30;
    EXPECT_EQ(PlateController::HungerAmount(food, row.playerLevel), row.amount)
        << "food of level " << row.foodLevel << " at level " << row.playerLevel;
  }
}

}  // namespace
}  // namespace plumopal::test
