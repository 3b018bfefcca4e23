/*
 * Goes through the wardrobe screen: trying on, buying, refusing, the order and look of the cards,
 * and how clothes sit on the pet. What is worn and what is owned are two lists of item pointers in
 * the inventory, and the tests read them after taps or fill them directly to set up a case.
 * Whether a hat really covers the plume is judged from the drawn frame, by counting pixels of its
 * colour.
 */
#include "pet/rooms/wardrobe/wardrobe.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "engine/render/rendering.h"
#include "engine/scene/object.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/json/json.h"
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

const MWardrobeItem& Item(std::string_view id) {
  const auto& items = GameModel::Data().WardrobeItems;
  // The id has to exist, as the result of the search isn't checked. The reference points into the
  // game model, so its address can be put in the inventory.
  return *std::ranges::find(items, id, &MWardrobeItem::Id);
}

Ids Worn() { return IdsOf(GameManager::Inventory().AppliedItems); }
Ids Owned() { return IdsOf(GameManager::Inventory().PurchasedItems); }
/// Row by row, from the top left.
Ids InScreenOrder(Ids ids) {
  // y grows upwards, so negating it puts the top row first, and x then orders the cards within a
  // row. Rounding keeps tiny differences from splitting a row: cards at (300, 500.2) and (100,
  // 499.9) both get -500, and the one at x 100 comes first.
  std::ranges::sort(ids, {}, [](const std::string& id) {
    const Vec2 card = drive::Locate(id + "/dressButton");
    return std::tuple(-std::round(card.y), card.x);
  });
  return ids;
}

bool PetShowsClothes() { return PlayerController::Instance().Owner().GetInChildren<WardrobeItemMetaContainer>(); }

/// Counts the teal in the band of the screen above the pet's eyes.
int PlumePixels() {
  Rendering::DrawFrame();
  const Bitmap frame = Rendering::ReadFrame();
  int count = 0;
  for (int y = frame.height * 2 / 3; y < frame.height * 9 / 10; ++y) {
    for (int x = 0; x < frame.width / 2; ++x) {
      const Color color = frame.At(x, y);
      // Green has to beat red by more than 0.3 and also exceed blue. A colour of (0.1, 0.6, 0.5)
      // counts, while (0.4, 0.6, 0.5) doesn't.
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
  // Tapping a piece that is already worn takes it off.
  Tap({"strawHat/buttonImage"});
  EXPECT_FALSE(PetShowsClothes());

  Tap({"beanie/button", "ButtonCancel"});
  EXPECT_EQ(Owned(), Ids{});
  Tap({"beanie/button", "ButtonOk"});
  // The beanie takes 90 of the 100 coins, and nothing was taken by the purchase cancelled before.
  EXPECT_EQ(GameManager::Profile().Currency.Value(), 10);
  EXPECT_LT(drive::Locate("beanie/dressButton").x, drive::Locate("partyHat/dressButton").x) << "owned comes first";
  Tap({"Glasses", "roundGlasses/buttonImage"});
  // Glasses don't push out the hat. They are only tried on, so the restart below drops them and
  // keeps the beanie.
  EXPECT_EQ(Worn(), (Ids{"beanie", "roundGlasses"}));

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Worn(), Ids{"beanie"});
  EXPECT_TRUE(PetShowsClothes());

  Enter();
  // Leaving by the home button drops what was tried on as well, without a restart.
  Tap({"Accessories", "bowTie/buttonImage", "homeBtn"});
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(Worn(), Ids{"beanie"});
}

TEST_F(WardrobeJourney, RefusesWhatIsLockedOrTooDearAndOffersCrystalsForCoins) {
  LaunchAs({.coins = 0, .crystals = 12});
  Enter();
  EXPECT_FALSE(drive::TryLocate("wizardHat/dressButton")) << "it costs tickets";
  Tap({"Ticket", "wizardHat/button", "ButtonOk"});
  // No crystals are offered in place of missing tickets, unlike the coins further down.
  EXPECT_FALSE(drive::TryLocate("BuyRejectWindow/priceButton"));
  Tap({"BuyRejectWindow/close", "Hats", "strawHat/wantWaitbutton", "ButtonOk", "farmButton"});
  player->WaitForScene(SceneName::FARM);
  EXPECT_EQ(Owned(), Ids{});

  // This event unlocks the straw hat, so its card now offers a purchase instead of the way to the
  // farm.
  GameEventLogger::FireEvent("potato");
  Launch();
  Enter();
  Tap({"strawHat/button", "ButtonOk", "BuyRejectWindow/priceButton"});
  EXPECT_EQ(Owned(), Ids{"strawHat"});
  EXPECT_EQ(Worn(), Ids{"strawHat"});
  // All 12 crystals went on the hat, in place of the coins the player lacks.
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
  // Under the hat, less than a tenth of the plume's pixels may remain: with 50 counted there, the
  // bare head has to show more than 500.
  EXPECT_LT(underTheHat * 10, PlumePixels());
}

TEST_F(WardrobeJourney, EachCardShowsWhetherItsPieceIsWornOwnedOrLocked) {
  struct Case {
    const char* id;
    bool isOwned;
    bool isWorn;
    const char* tag;
  };
  // The party hat is on sale from the start; the straw and chef hats wait for crops.
  const Case kCases[] = {
      {"strawHat", false, false, "wantWaitbutton"}, {"partyHat", false, false, "button"},
      {"beanie", true, false, "nonActiveImage"},    {"chefHat", true, false, "nonActiveImage"},
      {"partyHat", false, true, "button"},          {"beanie", true, true, "activeImage"},
      {"strawHat", false, true, "wantWaitbutton"},
  };
  LaunchAs();
  Enter();
  Inventory& inventory = GameManager::Inventory();
  for (const auto& [id, isOwned, isWorn, tag] : kCases) {
    SCOPED_TRACE(fmt::format("{}{}{}", id, isOwned ? ", owned" : "", isWorn ? ", worn" : ""));
    // The lists are filled by hand, which the screen doesn't notice by itself. Tapping the Hats
    // tab afterwards brings the cards up to date.
    inventory.PurchasedItems.clear();
    inventory.AppliedItems.clear();
    if (isOwned) inventory.PurchasedItems.push_back(&Item(id));
    if (isWorn) inventory.AppliedItems.push_back(&Item(id));
    Tap({"Hats"});
    // Exactly one of the four may show, so a card that shows two states at once fails too.
    for (const std::string shown : {"wantWaitbutton", "button", "nonActiveImage", "activeImage"}) {
      EXPECT_EQ(drive::TryLocate(fmt::format("{}/{}", id, shown)).has_value(), shown == tag) << shown;
    }
    // Being worn has its own frame, because a piece that is merely tried on keeps its purchase
    // button or its lock.
    EXPECT_EQ(drive::TryLocate(fmt::format("{}/dressedFrame", id)).has_value(), isWorn);
  }

  // Owned first, and on sale before locked; each from the cheapest up, whatever the currency.
  inventory.PurchasedItems = {&Item("chefHat"), &Item("beanie")};
  Tap({"Hats"});
  // The ids go in shuffled, so the expected order can only come from the places of the cards.
  // Beanie and chef hat are owned, party hat and flower crown are on sale, and the straw hat is
  // locked.
  EXPECT_EQ(InScreenOrder({"chefHat", "flowerCrown", "partyHat", "strawHat", "beanie"}),
            (Ids{"beanie", "chefHat", "partyHat", "flowerCrown", "strawHat"}));
}

TEST_F(WardrobeJourney, APieceWithoutAModelIsLeftOutAndTheOthersStillHideTheFur) {
  // The inventory keeps a pointer to this local item, so the ClearItems at the end has to take it
  // off before the test returns.
  const MWardrobeItem unmade(Json::Parse(
      R"({"id": "unmadeCape", "category": "Special", "currency": "NORMAL", "price": 10, "premPrice": 1,
          "event": ["none"], "slot": ["Neck"]})"));
  LaunchAs();
  Enter();
  const int uncovered = PlumePixels();
  GameManager::Inventory().AppliedItems.push_back(&unmade);
  Wardrobe::ApplyItem(Item("beanie"));
  player->Wait(0.1);
  EXPECT_EQ(Worn(), (Ids{"unmadeCape", "beanie"}));
  EXPECT_LT(PlumePixels() * 10, uncovered);
  Wardrobe::ClearItems();
}

TEST_F(WardrobeJourney, EveryPieceHasAnIconAndFitsThePetsSkeleton) {
  LaunchAs();
  Enter();
  for (const MWardrobeItem& item : GameModel::Data().WardrobeItems) {
    // Undressing first makes sure that the clothes found below belong to this one piece.
    Wardrobe::ClearItems();
    Wardrobe::ApplyItem(item);
    player->Wait(0.1);
    EXPECT_TRUE(PetShowsClothes()) << item.Id;
    EXPECT_TRUE(item.GetSprite()) << item.Id;
  }
}

}  // namespace
}  // namespace plumopal::test
