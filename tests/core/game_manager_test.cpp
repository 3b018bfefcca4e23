/*
 * Checks when a change of room asks for an advertisement, by counting lines in the log, and how
 * long a full count of sleep advertisements blocks more of them. Both rules depend on the device's
 * clock, which the tests move forward by hand.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "engine/system/prefs.h"
#include "core/time/packed_date.h"
#include "support/core_test.h"

namespace plumopal::test {
namespace {

class GameManagerTest : public CoreTest {};

TEST_F(GameManagerTest, TheFirstRoomChangeEveryTenthAndOneAfterALongStayAskForAnAdvertisement) {
  SkipTutorial();
  StartCore();
  // Two requests in twenty changes fit the first and the eleventh; the first, the tenth and the
  // twentieth would make three.
  for (int change = 0; change < 20; ++change) GameManager::LoadScene("kitchen");
  EXPECT_EQ(std::ranges::count(log.Lines(), "ShowAds()"), 2);

  // The next change is the twenty-first and would be due by the count of ten, yet these two calls
  // add one line between them: an advertisement from elsewhere puts the next one off.
  GameManager::ShowAds(AdPlacement::FORTUNE_WHEEL);
  GameManager::LoadScene("kitchen");
  EXPECT_EQ(std::ranges::count(log.Lines(), "ShowAds()"), 3);
  device->clock.Advance(15 * 60);
  GameManager::LoadScene("kitchen");
  EXPECT_EQ(std::ranges::count(log.Lines(), "ShowAds()"), 4);
}

TEST_F(GameManagerTest, AFullCountOfDreamsLastsADay) {
  // The count alone is enough to refuse, even with no time stored.
  Prefs().SetInt("SLEEP_ADS_COUNT", 5);
  EXPECT_FALSE(GameManager::CanShowSleepAds());
  Prefs().SetString("FIRST_SLEEP_ADS_TIME", PackedDate::ToText(options.start.AddHours(-23)));
  EXPECT_FALSE(GameManager::CanShowSleepAds());
  // 23 hours and 2 more make 25, past the day.
  device->clock.Advance(2 * 3600);
  EXPECT_TRUE(GameManager::CanShowSleepAds());
  // The question itself clears the old count once the day is over, so asking is not free of side
  // effects.
  EXPECT_FALSE(Prefs().HasKey("SLEEP_ADS_COUNT"));
}

}  // namespace
}  // namespace plumopal::test
