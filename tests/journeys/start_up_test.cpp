/*
 * Follows the game from launch to its first room, for new players, returning ones and a sleeping
 * pet. The notice and its age question are worked by taps, and the visited scenes tell which way
 * the start went. A local server stands in for the back end: it is given its answers before a
 * launch, and its recorded requests are read afterwards.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/system/prefs.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/settings/deployment.h"
#include "core/state/profile.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class StartUpJourney : public JourneyTest {
 protected:
  void LaunchToNotice() {
    Launch();
    player->Wait(2);
  }

  void PlayThroughNotice() {
    LaunchToNotice();
    player->Tap("nextButton");
    player->WaitForScene(SceneName::LIVINGROOM);
  }

  void OpenAgeGate() {
    player->Tap("policyButton");
    player->Wait(0.5);
  }

  void Type(std::string_view digits) {
    for (const char digit : digits) player->Tap(std::string("numButtons#") + digit);
  }

  const std::vector<std::string>& OpenedPages() { return player->Device().browser.Opened(); }
};

TEST_F(StartUpJourney, TheSecondRunSkipsTheNoticeAndFindsThePetHungrier) {
  options.language = "German";
  LaunchToNotice();
  EXPECT_THAT(TextsOnScreen(), Contains("Einige Berechtigungen erforderlich"));
  // Leaving is no confirmation.
  PlayThroughNotice();
  Prefs().SetInt("MainTutorial", static_cast<int>(EMainTutorial::DONE));
  // A full level makes the loss measurable: the hour away given to the next launch must cost more
  // than 5 of these 100 points.
  NeedsManager::Hungry().Level.Set(100);

  Launch(3600);
  // Nothing taps nextButton this time, so reaching the room within 3 seconds means that the notice
  // did not wait for an answer.
  player->WaitForScene(SceneName::LIVINGROOM, 3);
  EXPECT_THAT(player->TakeVisitedScenes(), Contains(SceneName::SPLASH));
  EXPECT_LT(NeedsManager::Hungry().Level.Value(), 95);
}

TEST_F(StartUpJourney, ASleepingPetIsFoundInTheBedroom) {
  LaunchAs({.needs = {{ENeedType::TIREDNESS, 20}}, .isAsleep = true, .level = 4, .coins = 77});
  EXPECT_THAT(player->TakeVisitedScenes(), Not(Contains(SceneName::LIVINGROOM)));
  EXPECT_EQ(GameManager::Profile().Level.Value(), 4);
  EXPECT_EQ(GameManager::Profile().Currency.Value(), 77);
}

TEST_F(StartUpJourney, TheBackEndSeesTheTagTheTokenAndBothSaves) {
  LoopbackServer server;
  options.backend = server.Url();
  LaunchAs();
  // These answers are in place before the second launch, which receives the tag "v7" and the index
  // "42" that the last launch is checked for.
  server.Answer("/settings", {.body = Resources::ReadFile("Model", {".json"}).value(), .headers = {{"ETag", "v7"}}});
  server.Answer("/users/index", {.body = "42"});
  LaunchAs({.coins = 321});
  const std::string token = Prefs().GetString("GUID");
  ASSERT_THAT(token, Not(IsEmpty()));
  Quit();
  // Takes the latest request on the path, since earlier launches may have sent saves of their own.
  EXPECT_THAT(server.Requests("/users/profile").back().body, HasSubstr(R"("currency":321)"));
  for (const char* path : {"/users/profile", "/users/inventory"}) {
    EXPECT_EQ(server.Requests(path).back().method, "POST");
    EXPECT_EQ(server.Requests(path).back().Header("token"), token);
  }

  // A 304 carries no new settings, so the game has to manage with those it received under the tag.
  // It must send that tag back in If-None-Match.
  server.Answer("/settings", {.status = 304});
  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_EQ(server.Requests("/settings").back().Header("If-None-Match"), "v7");
  EXPECT_EQ(GameManager::Profile().index, "42");
  // Closes the game while the server still exists, as it is destroyed when the test returns.
  Quit();
}

TEST_F(StartUpJourney, ThePolicyOpensOnlyForAGrownUpsYear) {
  LaunchToNotice();
  OpenAgeGate();
  // One year is too early and the other too late, while 2000 is accepted further down. After the
  // fourth digit the entry must be back to four dashes.
  for (const char* year : {"1899", "2001"}) {
    Type(year);
    EXPECT_THAT(TextsOnScreen(), Contains("- - - - ")) << year;
  }
  // Pressed on an empty entry, this must change nothing. Typing 19 and erasing once then leaves
  // the 1.
  player->Tap("backButton");
  Type("19");
  player->Tap("backButton");
  EXPECT_THAT(TextsOnScreen(), Contains("1 - - - "));
  player->Tap("closeButton");
  EXPECT_THAT(OpenedPages(), IsEmpty());

  OpenAgeGate();
  Type("2000");
  EXPECT_THAT(OpenedPages(), ElementsAre(Deployment::Get().privacyPolicyUrl));
  EXPECT_THAT(TextsOnScreen(), Not(Contains("For grown-ups")));
}

}  // namespace
}  // namespace plumopal::test
