/*
 * Checks that a costume lent to the pet while its outfit is held doesn't get into the saved
 * inventory.
 */
#include "pet/rooms/wardrobe/wardrobe.h"

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "support/core_test.h"

namespace plumopal::test {
namespace {

using ::testing::HasSubstr;

class WardrobeTest : public CoreTest {
 protected:
  static const MWardrobeItem& Item(std::string_view id) { return *GameModel::Data().WardrobeItems.Find(id); }
  // Saves first, so that the text shows the outfit as it is now.
  std::string SavedOutfit() {
    GameManager::SaveInventory();
    return dataFolder.Read("idata.json");
  }
};

TEST_F(WardrobeTest, WhileTheOutfitIsHeldALentCostumeStaysOnAndSavesStoreTheOwnOutfit) {
  StartCore();
  GameManager::Inventory().PurchasedItems.push_back(&Item("beanie"));
  Wardrobe::ApplyItem(Item("beanie"));

  Wardrobe::HoldOutfit();
  Wardrobe::ClearItems();
  Wardrobe::ApplyItem(Item("rockSuit"));
  // rockSuit was never purchased, and the hold alone keeps it on.
  Wardrobe::DropUnpurchased();
  EXPECT_TRUE(Wardrobe::IsWorn(Item("rockSuit")));
  EXPECT_THAT(SavedOutfit(), HasSubstr(R"("appliedClothes":["beanie"])"));

  Wardrobe::ReleaseOutfit();
  // After the release the same call takes the costume off. The beanie was cleared during the hold
  // and doesn't come back by itself, so the saved list is empty.
  Wardrobe::DropUnpurchased();
  EXPECT_THAT(SavedOutfit(), HasSubstr(R"("appliedClothes":[])"));
}

}  // namespace
}  // namespace plumopal::test
