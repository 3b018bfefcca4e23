#include "pet/rooms/wardrobe/wardrobe.h"

#include "engine/render/rendering.h"
#include "engine/scene/object.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "meta/achievements/game_event_logger.h"
#include "pet/player_controller.h"
#include "pet/rooms/wardrobe/wardrobe_item_meta_container.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using Ids = std::vector<std::string>;

Ids IdsOf(const std::vector<const MWardrobeItem*>& items) {
  Ids ids;
  for (const MWardrobeItem* item : items) ids.push_back(item->Id);
  return ids;
}

Ids Worn() { return IdsOf(GameManager::Inventory().AppliedItems); }
Ids Owned() { return IdsOf(GameManager::Inventory().PurchasedItems); }
bool PetShowsClothes() { return PlayerController::Instance().Owner().GetInChildren<WardrobeItemMetaContainer>(); }

/// Counts the teal in the band of the screen above the pet's eyes.
int PlumePixels() {
  Rendering::DrawFrame();
  const Bitmap frame = Rendering::ReadFrame();
  int count = 0;
  for (int y = frame.height * 2 / 3; y < frame.height * 9 / 10; ++y) {
    for (int x = 0; x < frame.width / 2; ++x) {
      const Color color = frame.At(x, y);
      count += color.g > color.r + 0.3f && color.g > color.b;
    }
  }
  return count;
}

class WardrobeJourney : public JourneyTest {
 protected:
  void Enter() {
    player->WaitForScene(SceneName::LIVINGROOM);
    player->Tap("wardrobeBtn");
    player->WaitForScene(SceneName::WARDROBE);
  }

  void Tap(std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
      player->Tap(target);
      player->Wait(0.6);
    }
  }
};

TEST_F(WardrobeJourney, WhatIsBoughtIsWornAfterARestartAndWhatIsTriedOnIsNot) {
  LaunchAs({.coins = 100});
  Enter();
  Tap({"partyHat/buttonImage", "strawHat/buttonImage"});
  EXPECT_EQ(Worn(), Ids{"strawHat"}) << "one hat at a time, even a locked one";
  EXPECT_TRUE(PetShowsClothes());
  Tap({"strawHat/buttonImage"});
  EXPECT_FALSE(PetShowsClothes());

  Tap({"beanie/button", "ButtonCancel"});
  EXPECT_EQ(Owned(), Ids{});
  Tap({"beanie/button", "ButtonOk"});
  EXPECT_EQ(GameManager::Profile().Currency.Value(), 10);
  EXPECT_LT(drive::Locate("beanie/dressButton").x, drive::Locate("partyHat/dressButton").x) << "owned comes first";
  Tap({"Glasses", "roundGlasses/buttonImage"});
  EXPECT_EQ(Worn(), (Ids{"beanie", "roundGlasses"}));

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Worn(), Ids{"beanie"});
  EXPECT_TRUE(PetShowsClothes());

  Enter();
  Tap({"Accessories", "bowTie/buttonImage", "homeBtn"});
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Worn(), Ids{"beanie"});
}

TEST_F(WardrobeJourney, RefusesWhatIsLockedOrTooDearAndOffersCrystalsForCoins) {
  LaunchAs({.coins = 0, .crystals = 12});
  Enter();
  EXPECT_FALSE(drive::TryLocate("wizardHat/dressButton")) << "it costs tickets";
  Tap({"Ticket", "wizardHat/button", "ButtonOk"});
  EXPECT_FALSE(drive::TryLocate("BuyRejectWindow/priceButton"));
  Tap({"BuyRejectWindow/close", "Hats", "strawHat/wantWaitbutton", "ButtonOk", "farmButton"});
  player->WaitForScene(SceneName::FARM);
  EXPECT_EQ(Owned(), Ids{});

  GameEventLogger::FireEvent("potato");
  Launch();
  Enter();
  Tap({"strawHat/button", "ButtonOk", "BuyRejectWindow/priceButton"});
  EXPECT_EQ(Owned(), Ids{"strawHat"});
  EXPECT_EQ(Worn(), Ids{"strawHat"});
  EXPECT_EQ(GameManager::Profile().PremiumCurrency.Value(), 0);
}

TEST_F(WardrobeJourney, AFullHatHidesThePlumeWhateverElseIsWorn) {
  LaunchAs();
  Enter();
  Tap({"beanie/buttonImage", "Glasses", "roundGlasses/buttonImage"});
  player->Wait(5);
  const int underTheHat = PlumePixels();
  Wardrobe::ClearItems();
  player->Wait(0.1);
  EXPECT_LT(underTheHat * 10, PlumePixels());
}

TEST_F(WardrobeJourney, EveryPieceHasAnIconAndFitsThePetsSkeleton) {
  LaunchAs();
  Enter();
  for (const MWardrobeItem& item : GameModel::Data().WardrobeItems) {
    Wardrobe::ClearItems();
    Wardrobe::ApplyItem(item);
    player->Wait(0.1);
    EXPECT_TRUE(PetShowsClothes()) << item.Id;
    EXPECT_TRUE(item.GetSprite()) << item.Id;
  }
}

}  // namespace
}  // namespace plumopal::test
