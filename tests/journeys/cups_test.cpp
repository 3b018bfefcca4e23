/*
 * Follows the cups from winning them to looking them up: the announcements, the pointer to the
 * first cup, the pages of the shelf, the hints for sale and the development keys. Cups are won by
 * firing the event for a grown plant, with no gardening, and OpenShelf then leads to the shelf.
 * Results are read from the texts and targets on the screen and from the profile. Most taps go
 * through TapAndWait so that windows can settle; a plain Tap is used where the next action must
 * follow at once.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/achievements/achievements_tools.h"
#include "meta/achievements/game_event_logger.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr char kAnnouncement[] = "fullScreenTopButton";

class CupsJourney : public JourneyTest {
 protected:
  void Grow(const std::string& plant, int times = 1) {
    for (int i = 0; i < times; ++i) GameEventLogger::FireEvent(plant);
  }

  void TapAndWait(std::string_view target) {
    player->Tap(target);
    player->Wait(1.5);
  }

  // Switches the button on directly, so that the shelf can be opened without waiting for the game
  // to bring the button up.
  void OpenShelf() {
    AchievementsButton().SetActive(true);
    player->Wait(1);
    TapAndWait("achievementsBtn");
  }

  // Looked up among the persistent objects at each call, so no reference is carried over a new
  // launch.
  static Object& AchievementsButton() { return World::Current().Persistent().Find("achievementsBtn"); }
  static bool IsButtonBouncing() { return AchievementsButton().Get<Animator>()->GetBool("Bounce"); }
  static bool IsShown(std::string_view target) { return drive::TryLocate(target).has_value(); }
  static int Crystals() { return GameManager::Profile().PremiumCurrency.Value(); }

  // Counts upwards from achievements#0 until a number is missing, so it relies on the numbering
  // having no gaps.
  static int CupsOnPage() {
    int count = 0;
    while (IsShown("achievements#" + std::to_string(count))) ++count;
    return count;
  }
};

TEST_F(CupsJourney, AnnouncesEachCupInTurnWithTheClothesThatItUnlocks) {
  LaunchAs();
  // Ten potatoes win two cups at once. The announcements must come in order: the first cup, its
  // hat and mittens, then the silver cup.
  Grow("potato", 10);
  TapAndWait(kAnnouncement);
  EXPECT_THAT(TextsOnScreen(), Contains("You won a cup!")) << "a tap at the very moment of winning is no answer";

  // Clears what has been heard so far, so that the next take holds only the sound of the tap in
  // between.
  player->TakeSounds();
  TapAndWait(kAnnouncement);
  EXPECT_THAT(TextsOnScreen(), Contains("Straw Hat"));
  EXPECT_THAT(player->TakeSounds(), Contains("Sounds/Ui/tap")) << "the tap that moves the window on clicks";
  TapAndWait(kAnnouncement);
  EXPECT_THAT(TextsOnScreen(), Contains("Mittens"));

  // With no wait after it, the next tap lands just as the silver cup appears and has to be
  // ignored.
  player->Tap(kAnnouncement);
  TapAndWait(kAnnouncement);
  EXPECT_THAT(TextsOnScreen(), Contains("You won a cup!")) << "a double tap must not dismiss the silver cup";
  TapAndWait(kAnnouncement);
  EXPECT_FALSE(IsShown(kAnnouncement));

  // The eleventh potato reaches no further cup, so nothing may be announced.
  Grow("potato");
  player->Wait(1);
  EXPECT_FALSE(IsShown(kAnnouncement));
}

TEST_F(CupsJourney, LeadsThePlayerToTheFirstCupUntilItHasBeenLookedAt) {
  LaunchAs();
  EXPECT_FALSE(IsButtonBouncing());
  Grow("carrot", 2);
  EXPECT_TRUE(IsButtonBouncing());

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_TRUE(IsButtonBouncing());
  OpenShelf();
  EXPECT_TRUE(IsShown("finger/mitten"));

  TapAndWait("achievements#0");
  TapAndWait("achievementBronze");
  TapAndWait("achievementSilver");
  // Two carrots pass the first mark of one and fall short of ten. A count shows only for a cup
  // that has been tapped, which is why the one out of 30 is absent.
  EXPECT_THAT(TextsOnScreen(), IsSupersetOf({"2/1", "2/10"}));
  EXPECT_THAT(TextsOnScreen(), Not(Contains("2/30")));

  TapAndWait("backButton");
  EXPECT_FALSE(IsShown("finger/mitten"));
  TapAndWait("achievements#0");
  // Opening the page again starts with the counts hidden.
  EXPECT_THAT(TextsOnScreen(), Not(Contains("2/10")));

  TapAndWait("backButton");
  TapAndWait("closeButton");
  EXPECT_FALSE(IsButtonBouncing());
  EXPECT_FALSE(IsShown("wall"));
}

TEST_F(CupsJourney, PagesSuitTheShapeOfTheScreen) {
  struct Case {
    platform::PixelSize screen;
    std::vector<int> pages;
  };
  // The same 22 cups are split by the screen's shape: ten to a page on the wide one, giving 10, 10
  // and 2, and fifteen on the narrower one, giving 15 and 7.
  for (const Case& each : {Case{{1280, 720}, {10, 10, 2}}, Case{{1024, 768}, {15, 7}}}) {
    options.size = each.screen;
    LaunchAs();
    OpenShelf();
    EXPECT_FALSE(IsShown("content/left"));
    std::vector<int> pages{CupsOnPage()};
    // The right arrow goes away on the last page, and that ends the loop.
    while (IsShown("content/right")) {
      TapAndWait("content/right");
      pages.push_back(CupsOnPage());
    }
    EXPECT_EQ(pages, each.pages);
    TapAndWait("content/left");
    EXPECT_EQ(CupsOnPage(), each.pages.front());
  }
}

TEST_F(CupsJourney, SellsEachHintOnceAndOnlyForEnoughCrystals) {
  constexpr int kHintPrice = 3;
  // Four crystals buy one hint at three and leave one, too few for the second.
  LaunchAs({.crystals = kHintPrice + 1});
  OpenShelf();
  TapAndWait("content/right");
  TapAndWait("achievements#6");
  TapAndWait("help1Button");
  TapAndWait("buyButton");
  EXPECT_EQ(Crystals(), 1);
  EXPECT_TRUE(IsShown("help1Icon"));
  // A hint already bought must not be offered for sale again.
  TapAndWait("help1Button");
  EXPECT_FALSE(IsShown("buyButton"));

  TapAndWait("help0Button");
  TapAndWait("buyButton");
  // The refused purchase takes nothing and leaves its window open, to be closed by hand.
  EXPECT_EQ(Crystals(), 1);
  TapAndWait("achievementBuyModal/closeButton");
  EXPECT_FALSE(IsShown("help0Icon"));

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  // Checked after a new launch, so the purchase must have been saved. The buttons count from zero:
  // help1 is the second hint.
  EXPECT_FALSE(AchievementsTools::IsHelpAlreadyPurchased("pomato", HybridHelpNum::FIRST));
  EXPECT_TRUE(AchievementsTools::IsHelpAlreadyPurchased("pomato", HybridHelpNum::SECOND));

  GameManager::Profile().Events.Set("pomato", 1);
  OpenShelf();
  // Once one has been grown, the pomato's cup stands first on the shelf.
  TapAndWait("achievements#0");
  EXPECT_TRUE(IsShown("help0Icon")) << "whoever has grown the hybrid needs no hint";
}

TEST_F(CupsJourney, TheShortcutKeysAreForDevelopmentBuildsOnly) {
  for (const bool isDevelopment : {false, true}) {
    options.development = isDevelopment;
    LaunchAs();
    // Noted after the launch, so that only what the keys add is measured. Together they open a
    // window and give 100 points in a development build, and do neither otherwise.
    const int xp = GameManager::Profile().Xp.Value();
    player->Key("A");
    player->Key("E");
    EXPECT_EQ(IsShown("closeButton"), isDevelopment);
    EXPECT_EQ(GameManager::Profile().Xp.Value() - xp, isDevelopment ? 100 : 0);
  }
}

}  // namespace
}  // namespace plumopal::test
