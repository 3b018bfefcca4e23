/*
 * Works the settings menu as a player would and compares three views of each setting: what the
 * menu shows, what the preferences store and what the game's managers report. Helpers outside the
 * fixture find the menu's objects by name, and the fixture opens the menu and presses the slider.
 * The tests cover switches, links behind the age question, and controls that exist in development
 * builds. For the latter, options.development has to be set before the launch.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_survey.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/hud/main_ui.h"
#include "meta/settings/main_menu.h"
#include "pet/needs/needs_manager.h"
#include "pet/speech_repeater.h"
#include "services/notifications/notification_manager.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using enum ENeedType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Stems of object names: adding "Btn" gives the button and adding "State" gives the text beside
// it.
constexpr const char* kSwitches[] = {"music", "sfx", "voice", "notif"};
constexpr const char* kTestControls[] = {"lvl", "nds", "ndsZero", "scrollbar", "scrollbarText"};

// Looked up afresh at each call, because several tests launch again and a kept reference would
// belong to the earlier run. The menu can be found while it is closed, which lets the tests ask
// whether it is visible.
MainMenu& Menu() { return *GameManager::MainUi().Owner().Find("menu").Get<MainMenu>(); }
Object& InMenu(std::string_view name) { return Menu().Owner().Find(name); }
bool IsShown(std::string_view target) { return drive::TryLocate(target).has_value(); }

/// What a switch says, and whether its track shows the picture for that.
std::string SwitchShows(std::string_view name) {
  // Word and picture must agree, both on or both off. If the word is "off" while the track shows
  // switch_on, the result is "off with the wrong picture", so one comparison with "off" catches
  // either mistake and the failure says which.
  const std::string& word = InMenu(std::string(name) + "State").Get<Text>()->Value();
  const bool isOnPicture = InMenu(std::string(name) + "Btn").Get<Image>()->CurrentSprite() ==
                           Resources::Load<Sprite>("Ui/Settings/switch_on");
  return word + (isOnPicture == (word == "on") ? "" : " with the wrong picture");
}

/// A preference as the store holds it, whether text or number.
std::string Saved(std::string_view key) {
  if (!Prefs().HasKey(key)) return "absent";
  // The fallback "?" marks a key that holds no text, and its number is read instead. Thus
  // isMusicMute gives "True" and NotificationState gives "0". A stored text of "?" could not be
  // told apart from a number.
  const std::string text = Prefs().GetString(key, "?");
  return text == "?" ? std::to_string(Prefs().GetInt(key)) : text;
}

class SettingsJourney : public JourneyTest {
 protected:
  void OpenSettings() {
    player->Tap("profileBtn");
    player->Wait(0.5);
    ASSERT_TRUE(Menu().IsVisible());
  }

  const std::vector<std::string>& OpenedPages() { return player->Device().browser.Opened(); }

  /// Presses the slider at its left or right end.
  void PressSliderEnd(bool right) {
    for (const drive::Target& target : drive::ListTargets()) {
      if (target.name != "scrollbar") continue;
      // Aims two units inside the edge, so that the press still lands on the slider. With its
      // centre at 200 and a width of 100, the right end is pressed at 248 and the left at 152. The
      // tap takes the point as "x,y" in whole numbers.
      const float x = target.center.x + (right ? 1 : -1) * (target.size.x / 2 - 2);
      player->Tap(std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(target.center.y)));
      return;
    }
    FAIL() << "no slider";
  }
};

TEST_F(SettingsJourney, TheCupsOpenFromTheSettingsOnlyOnceTheTutorialIsOver) {
  // A first run, with no saved player: the tutorial is not over, so the button is there but does
  // not react. LaunchAs further down brings in a returning player for the contrast.
  Launch();
  player->Wait(1);
  player->Tap("nextButton");
  player->WaitForScene(SceneName::LIVINGROOM);
  OpenSettings();
  EXPECT_FALSE(InMenu("achievementsBtn").Get<Button>()->IsInteractable());
  player->Tap("achievementsBtn");
  player->Wait(1);
  EXPECT_TRUE(Menu().IsVisible());
  EXPECT_FALSE(IsShown("achievements"));

  LaunchAs();
  OpenSettings();
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr(R"("scene":"settings")"));
  player->Tap("achievementsBtn");
  player->Wait(1);
  EXPECT_FALSE(Menu().IsVisible());
  EXPECT_TRUE(IsShown("achievements")) << "the shelf's first cup";
}

TEST_F(SettingsJourney, TheSmallPrintGivesTheVersionAndNoNumberToAPlayerTheBackEndDoesNotKnow) {
  LaunchAs();
  OpenSettings();
  // The whole text is compared, so a player's number added to the version would fail.
  EXPECT_EQ(InMenu("appVersion").Get<Text>()->Value(), " ver." + Application::Info().version);
}

TEST_F(SettingsJourney, TwoTapsOnASwitchSaveItTwiceAndLeaveItAsItWas) {
  struct Case {
    const char* name;
    const char* key;
    const char* afterOne;
    const char* afterTwo;
  };
  // The keys run in opposite senses. Music and effects store whether they are muted, so switching
  // off saves "True"; voice and notifications store whether they are enabled, so switching off
  // saves "False" or "0".
  const Case cases[] = {{"music", "isMusicMute", "True", "False"},
                        {"sfx", "isSfxMute", "True", "False"},
                        {"voice", "isVoiceEnabled", "False", "True"},
                        {"notif", "NotificationState", "0", "1"}};
  LaunchAs();
  OpenSettings();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::string button = std::string(each.name) + "Btn";
    EXPECT_EQ(SwitchShows(each.name), "on");
    player->Tap(button);
    EXPECT_EQ(Saved(each.key), each.afterOne);
    EXPECT_EQ(SwitchShows(each.name), "off");
    player->Tap(button);
    EXPECT_EQ(Saved(each.key), each.afterTwo);
    EXPECT_EQ(SwitchShows(each.name), "on");
  }
}

TEST_F(SettingsJourney, EachSwitchIsKeptForTheNextVisit) {
  LaunchAs();
  OpenSettings();
  for (const char* name : kSwitches) player->Tap(std::string(name) + "Btn");
  player->Tap("close");
  player->Wait(0.5);
  EXPECT_FALSE(Menu().IsVisible());

  Launch();
  player->WaitForScene(SceneName::LIVINGROOM);
  // The managers are asked before the menu opens, which shows that the stored choices take effect
  // without it.
  EXPECT_TRUE(SoundManager::GetMuteStateMs());
  EXPECT_TRUE(SoundManager::GetMuteStateFx());
  EXPECT_FALSE(SpeechRepeater::IsVoiceEnabled());
  EXPECT_FALSE(NotificationManager::GetStatus());
  OpenSettings();
  for (const char* name : kSwitches) EXPECT_EQ(SwitchShows(name), "off") << name;
}

TEST_F(SettingsJourney, EachLinkAsksForAGrownUpFirstAndOpensItsOwnPage) {
  const std::pair<const char*, const char*> cases[] = {{"estimateBtn", "https://plumopal.example/rate"},
                                                       {"policyBtn", "https://plumopal.example/privacy"},
                                                       {"termsOfUseBtn", "https://plumopal.example/terms"}};
  for (const auto& [button, page] : cases) {
    // A launch for each link, so that the list of opened pages starts empty. Pages left from the
    // previous round would fail both checks below.
    LaunchAs();
    OpenSettings();
    player->Tap(button);
    player->Wait(0.5);
    EXPECT_THAT(OpenedPages(), IsEmpty()) << button;
    for (const char digit : std::string("2000")) player->Tap(std::string("numButtons#") + digit);
    EXPECT_THAT(OpenedPages(), ElementsAre(page));
  }
}

TEST_F(SettingsJourney, EveryTestControlShowsInADevelopmentBuildOnly) {
  for (const bool isDevelopment : {false, true}) {
    SCOPED_TRACE(isDevelopment ? "development" : "release");
    options.development = isDevelopment;
    LaunchAs({.level = 6});
    for (const char* add : {"currency/add", "premium/add", "tickets/add", "tirednessValueText"}) {
      EXPECT_EQ(IsShown(add), isDevelopment) << add;
    }
    EXPECT_EQ(IsShown("VersionCode/label"), isDevelopment);
    OpenSettings();
    for (const char* control : kTestControls) {
      EXPECT_EQ(IsShown(control), isDevelopment) << control;
      // In a release build the controls must be gone from the menu, not just hidden. TryFind is
      // used because it can answer with null for an object that is missing.
      EXPECT_EQ(Menu().Owner().TryFind(control) != nullptr, isDevelopment) << control << " is destroyed";
    }
    player->Tap("close");

    GameManager::ShowDailyTasks();
    player->Wait(1.5);
    EXPECT_EQ(IsShown("rebuildButton"), isDevelopment) << "the daily board";
    EXPECT_EQ(IsShown("DailyTaskViewController/addButton"), isDevelopment) << "a daily task's progress";
    // Both boards have a button named rebuildButton. Launching again clears the daily board away,
    // so that its button cannot answer for the grow board's.
    LaunchAs({.level = 6});
    GameManager::ShowDailyGrowTasks();
    player->Wait(1.5);
    EXPECT_EQ(IsShown("rebuildButton"), isDevelopment) << "the grow board";
    EXPECT_EQ(IsShown("addTaskProgress"), isDevelopment);
    LaunchAs({.level = 6});
    player->Open(SceneName::CHILDROOM);
    EXPECT_EQ(IsShown("debugToggle"), isDevelopment);
  }
}

TEST_F(SettingsJourney, TheTestButtonsGiveMoneyALevelAndMoveTheNeeds) {
  options.development = true;
  LaunchAs({.needs = {{JOY, 50}, {HUNGRY, 40}, {TOILET, 30}, {TIREDNESS, 60}}, .level = 3});
  Profile& profile = GameManager::Profile();
  for (const char* add : {"currency/add", "premium/add", "tickets/add"}) player->Tap(add);
  // Each sum is the saved balance plus what one tap gives.
  EXPECT_EQ(profile.Currency.Value(), 100 + 1000);
  EXPECT_EQ(profile.PremiumCurrency.Value(), 10 + 100);
  EXPECT_EQ(profile.TicketCurrency.Value(), 0 + 50);
  EXPECT_THAT(TextsOnScreen(), Contains("60.00")) << "the tiredness, as a number";

  OpenSettings();
  const MainNeed* needs[] = {&NeedsManager::Joy(), &NeedsManager::Hungry(), &NeedsManager::Toilet(),
                             &NeedsManager::Tiredness()};
  // Taken just before the tap, since the levels keep moving. Each need must gain 10 from here, so
  // a joy of about 50 ends near 60.
  std::vector<float> before;
  for (const MainNeed* need : needs) before.push_back(need->Level.Value());
  player->Tap("nds");
  // They run down meanwhile, by far less than a point.
  for (std::size_t i = 0; i < std::size(needs); ++i) EXPECT_NEAR(needs[i]->Level.Value(), before[i] + 10, 0.5) << i;
  // Compared with the level as it is now, not with the earlier one plus 10, because two decimals
  // would show the drift.
  EXPECT_THAT(TextsOnScreen(), Contains(fmt::format("{:.2f}", NeedsManager::Tiredness().Level.Value())));
  player->Tap("ndsZero");
  for (const MainNeed* need : needs) EXPECT_EQ(need->Level.Value(), 0);
  player->Tap("lvl");
  EXPECT_EQ(profile.Level.Value(), 4);
  // Reaching level 4 leaves the experience one point beyond GetLevelXp(3).
  EXPECT_EQ(profile.Xp.Value(), Profile::GetLevelXp(3) + 1);
}

TEST_F(SettingsJourney, TheSliderSetsTheTalkBacksThresholdAndShowsWhatItHears) {
  options.development = true;
  LaunchAs();
  // This reference is used to the end of the test, which therefore must not launch again.
  SpeechRepeater& talkBack = *World::Current().FindComponent<SpeechRepeater>();
  EXPECT_EQ(talkBack.threshold, SpeechRepeater::DefaultThreshold) << "until the slider moves";
  player->Wait(1);
  EXPECT_EQ(talkBack.threshold, SpeechRepeater::DefaultThreshold) << "the slider starts where the threshold is";

  OpenSettings();
  // The ends must be met exactly, although the press lands slightly inside the slider's edge.
  const std::pair<bool, float> ends[] = {{false, -50}, {true, 5}};
  for (const auto& [right, threshold] : ends) {
    PressSliderEnd(right);
    EXPECT_EQ(talkBack.threshold, threshold);
    EXPECT_THAT(InMenu("scrollbarText").Get<Text>()->Value(), HasSubstr(fmt::format("Limitter: {:.1f}\n", threshold)));
  }

  // A loud second on the microphone: the text catches up within its 0.2 s.
  player->Device().microphone.Say(std::vector<float>(22050, 0.5f), 22050);
  player->Wait(0.5);
  // Samples of 0.5 square to 0.25, and 20 * log10(0.25) is -12.04, which matches the -12.0 shown.
  // The sound lasts a second, so it is still playing after the half second's wait.
  EXPECT_THAT(InMenu("scrollbarText").Get<Text>()->Value(), HasSubstr("CurrentValue: -12.0"));
}

}  // namespace
}  // namespace plumopal::test
