/*
 * Checks when the children's room opens and which toys it shows. The toys won are kept in the
 * prefs as a list of numbers, so a test either adds them through the inventory or writes the
 * record itself, then enters the room and compares it with ToysOnScreen. Enter starts from the
 * living room and Leave returns there, so the two have to alternate.
 */
#include "engine/system/prefs.h"
#include "core/constants/scene_name.h"
#include "pet/rooms/child_room/toys_inventory.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum EToyRewards;
using Toys = std::vector<EToyRewards>;

// Finds toys by their enumerator names, in the order of the enum's members and not the order of
// winning.
Toys ToysOnScreen() {
  Toys toys;
  for (const auto& [kind, name] : MembersOf<EToyRewards>()) {
    if (drive::TryLocate(name)) toys.push_back(kind);
  }
  return toys;
}

class ChildRoomJourney : public JourneyTest {
 protected:
  void Enter() {
    player->WaitForScene(SceneName::LIVINGROOM);
    player->Tap("childRoomBtn");
    player->WaitForScene(SceneName::CHILDROOM);
  }

  void Leave() {
    player->Tap("homeBtn");
    player->WaitForScene(SceneName::LIVINGROOM);
  }
};

TEST_F(ChildRoomJourney, OpensAtLevelSixAndFillsWithTheToysWon) {
  LaunchAs({.level = 5});
  EXPECT_FALSE(drive::TryLocate("childRoomBtn"));

  LaunchAs({.level = 6});
  Enter();
  EXPECT_EQ(ToysOnScreen(), Toys{});
  EXPECT_FALSE(drive::TryLocate("debugToggle"));
  player->Tap("helpButton");
  player->Wait(1);
  player->Tap("helpWindow/close");
  Leave();

  // The car is won twice but recorded once.
  for (const EToyRewards toy : {CAR, PIRAMIDS, CAR}) ToysInventoryController::AddToy(toy);
  EXPECT_EQ(Prefs().GetString("TOYS_INVENTORY"), R"({"ToysList":[3,17]})");
  Launch();
  Enter();
  EXPECT_EQ(ToysOnScreen(), (Toys{CAR, PIRAMIDS}));
  Leave();

  // Two toys are in already, so 28 more make thirty. Each draw must be a toy not yet won, or the
  // room would not fill; after the last one there is nothing left to draw.
  for (int won = 2; won < 30; ++won) ToysInventoryController::AddToy(ToyReward::GetRandomToy().value());
  EXPECT_FALSE(ToyReward::GetRandomToy());
  Enter();
  EXPECT_EQ(ToysOnScreen().size(), 30u);

  // The tap must swing the toy sideways by more than ten within 0.2 seconds. After twenty seconds
  // only its height is compared, since a toy that had come loose would have dropped.
  const Vec2 atRest = drive::Locate("DARTS");
  player->Tap("pendant");
  player->Wait(0.2);
  EXPECT_GT(std::abs(drive::Locate("DARTS").x - atRest.x), 10);
  player->Wait(20);
  EXPECT_NEAR(drive::Locate("DARTS").y, atRest.y, 3) << "the chain holds";
}

TEST_F(ChildRoomJourney, OpensWhateverIsSaved) {
  // A record that is cut short gives an empty room, while an unknown number such as 99 is passed
  // over and the bear after it still appears.
  const std::pair<const char*, Toys> kRecords[] = {{R"({"ToysList":[3,)", {}}, {R"({"ToysList":[99,1]})", {BEAR}}};
  LaunchAs({.level = 6});
  for (const auto& [record, shown] : kRecords) {
    // Written without a new launch, so the room has to read the record as it opens.
    Prefs().SetString("TOYS_INVENTORY", record);
    Enter();
    EXPECT_EQ(ToysOnScreen(), shown) << record;
    Leave();
  }
}

TEST_F(ChildRoomJourney, TheDevelopmentToggleShowsEveryToyOrNoneUntilTheRoomOpensAgain) {
  options.development = true;
  LaunchAs({.level = 6});
  ToysInventoryController::AddToy(CAR);
  Enter();
  EXPECT_EQ(ToysOnScreen(), Toys{CAR});
  // The first tap shows all thirty and the second hides even the car that was won. Entering again
  // goes back to the inventory.
  for (const std::size_t shown : {30u, 0u}) {
    player->Tap("debugToggle");
    EXPECT_EQ(ToysOnScreen().size(), shown);
  }
  Leave();
  Enter();
  EXPECT_EQ(ToysOnScreen(), Toys{CAR});
}

}  // namespace
}  // namespace plumopal::test
