/*
 * Sends the game to the background and back, and after each step reads notifications.json from the
 * data folder to see what is scheduled. The file is the evidence, not the game's own memory, so
 * the same check works after Quit(). One test follows a plan through scheduling, withdrawal and a
 * second departure; the other turns the preference off on disk between two runs and expects an
 * empty list at each look.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/constants/scene_name.h"
#include "core/model/game_model.h"
#include "core/ui/localization.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;
using ::testing::Contains;
using ::testing::IsEmpty;

class NotificationsJourney : public JourneyTest {
 protected:
  /// What the game has left with the system's scheduler.
  nlohmann::json Scheduled() const {
    // Empty text becomes an empty array, because parse() throws on it and a test may look when
    // nothing is stored.
    const std::string text = dataFolder.Read("notifications.json");
    return text.empty() ? nlohmann::json::array() : nlohmann::json::parse(text);
  }

  static std::vector<std::string> TextsOf(const nlohmann::json& scheduled) {
    std::vector<std::string> texts;
    for (const nlohmann::json& entry : scheduled) texts.push_back(entry.at("text"));
    return texts;
  }
};

TEST_F(NotificationsJourney, LeavingSchedulesThePlanWithinTheDaysHoursAndComingBackWithdrawsIt) {
  LaunchAs({.needs = {{HUNGRY, 40}, {JOY, 60}}});
  player->Tap("Head");
  player->Wait(6);
  player->Background();

  const nlohmann::json scheduled = Scheduled();
  EXPECT_THAT(TextsOf(scheduled), Contains(LocalizationUtil::Tr("notification_hungry")));
  EXPECT_THAT(TextsOf(scheduled), Contains(LocalizationUtil::Tr("notification_reminder")));
  const ModelDocument& rules = GameModel::Data();
  std::optional<DateTime> previous;
  // Entries are taken in file order, so they must also run forward in time: one earlier than its
  // predecessor gives a negative interval and fails.
  for (const nlohmann::json& entry : scheduled) {
    SCOPED_TRACE(entry.dump());
    // Only the plan: the farm's task board, whose notification has a title of its own, opens at a later level.
    EXPECT_EQ(entry.at("title"), LocalizationUtil::Tr("notification_title"));
    const std::optional<DateTime> time = DateTime::Parse(entry.at("time").get<std::string>(), DateFormat::Sortable);
    ASSERT_TRUE(time);
    EXPECT_GE(time->Hour(), rules.NotificationMinHour);
    EXPECT_LE(time->Hour(), rules.NotificationMaxHour);
    if (previous) {
      EXPECT_GE((*time - *previous).TotalMinutes(), rules.NotificationMinInterval);
    }
    previous = time;
  }

  player->Foreground(5);
  EXPECT_THAT(Scheduled(), IsEmpty());
  // The next trip takes the plan again, and quitting from the background adds nothing.
  player->Background();
  EXPECT_EQ(Scheduled().size(), scheduled.size());
  Quit();
  EXPECT_EQ(Scheduled().size(), scheduled.size());
}

TEST_F(NotificationsJourney, SwitchedOffInThePreferencesNothingIsScheduled) {
  LaunchAs();
  Quit();
  // The preferences are edited after Quit(), while no game is running, so that the next launch
  // starts with the 0.
  nlohmann::json prefs = nlohmann::json::parse(dataFolder.Read("prefs.json"));
  prefs["NotificationState"] = 0;
  dataFolder.Write("prefs.json", prefs.dump());

  Launch(60);
  player->WaitForScene(SceneName::LIVINGROOM);
  player->Tap("Head");
  player->Wait(6);
  player->Background();
  EXPECT_THAT(Scheduled(), IsEmpty());
  player->Foreground(5);
  Quit();
  EXPECT_THAT(Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace plumopal::test
