#include "support/journey_test.h"

#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/loop/engine.h"
#include "engine/system/prefs.h"
#include "core/constants/scene_name.h"
#include "core/constants/string_constants.h"
#include "core/state/profile.h"
#include "core/state/profile_record.h"
#include "core/state/serializer.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/need_prefs.h"

namespace plumopal::test {
namespace {

void WriteSaves(const ReturningPlayer& saved, const platform::HeadlessOptions& options, const TempFolder& dataFolder) {
  platform::HeadlessPlatform device(options);
  const Engine engine(device.Get(), 1);

  Prefs().SetInt("START_WARNING_AGREE", 1);
  Prefs().SetInt("MainTutorial", static_cast<int>(EMainTutorial::DONE));
  using enum ENeedType;
  for (const ENeedType need : {TOILET, HUNGRY, TIREDNESS, JOY, WASH, TEETH}) {
    MainTutorial::MarkStepDone(need);
    NeedPrefs::SaveLevel(need, saved.needs.contains(need) ? saved.needs.at(need) : 100);
  }
  NeedPrefs::SaveAsleep(saved.isAsleep);
  NeedPrefs::SaveTimeOfLeaving();

  MProfile profile;
  profile.level = saved.level;
  profile.xp = saved.level > 1 ? Profile::GetLevelXp(saved.level - 1) : 0;
  profile.currency = saved.coins;
  profile.premiumCurrency = saved.crystals;
  profile.ticketCurrency = saved.tickets;
  if (saved.isBonusClaimed) profile.bonuses = {options.start.ToString(StringConstants::dateFormat)};
  dataFolder.Write("pdata.json", Serializer::Serialize(profile));
}

}  // namespace

void JourneyTest::Launch(double secondsAway) {
  Quit();
  options.start = options.start.AddSeconds(secondsAway);
  player.emplace(options, 1);
}

void JourneyTest::LaunchAs(const ReturningPlayer& saved) {
  Quit();
  WriteSaves(saved, options, dataFolder);
  Launch();
  player->WaitForScene(saved.isAsleep ? SceneName::BEDROOM : SceneName::LIVINGROOM);
}

void JourneyTest::Quit() {
  if (!player) return;
  EXPECT_THAT(Missing::All(), ::testing::IsEmpty());
  options.start = player->Device().clock.Now();
  player.reset();
}

}  // namespace plumopal::test
