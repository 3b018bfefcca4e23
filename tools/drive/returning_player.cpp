/*
 * Makes up a returning player and puts that state on disk for a later launch. AdvancedPlayer draws
 * one from a seed; WriteSaves stores needs and tutorial progress through the preferences, and the
 * profile as a separate file in the data folder. The headless platform and engine that it sets up
 * for this last only until it returns.
 */
#include "drive/returning_player.h"

#include <algorithm>
#include <fstream>

#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/system/prefs.h"
#include "core/constants/string_constants.h"
#include "core/state/profile.h"
#include "core/state/profile_record.h"
#include "core/state/serializer.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/need_prefs.h"
#include "drive/driver.h"

namespace plumopal::drive {

// Sleep is drawn before the needs, and these in list order, so reordering the draws changes the
// player that a seed gives. Level 7 has 1050 coins, 35 crystals and 2 tickets.
ReturningPlayer AdvancedPlayer(int level, std::uint64_t seed) {
  Random chance(seed);
  ReturningPlayer player{.isAsleep = chance.Value() < 0.2f,
                         .level = std::max(level, 1),
                         .coins = 150 * level,
                         .crystals = 5 * level,
                         .tickets = level / 3};
  using enum ENeedType;
  for (const ENeedType need : {TOILET, HUNGRY, TIREDNESS, JOY, WASH, TEETH}) player.needs[need] = chance.Range(0, 101);
  return player;
}

void WriteSaves(const ReturningPlayer& saved, const platform::HeadlessOptions& options) {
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
  // Level 5 gets GetLevelXp(4), and level 1 gets none.
  profile.xp = saved.level > 1 ? Profile::GetLevelXp(saved.level - 1) : 0;
  profile.currency = saved.coins;
  profile.premiumCurrency = saved.crystals;
  profile.ticketCurrency = saved.tickets;
  if (saved.isBonusClaimed) profile.bonuses = {options.start.ToString(StringConstants::dateFormat)};
  std::ofstream out(options.dataFolder / "pdata.json", std::ios::binary);
  out << Serializer::Serialize(profile);
  // Closing flushes what is still buffered, so the check below also sees a write that fails only
  // then.
  out.close();
  if (!out) throw DriverError("cannot write the saves into " + options.dataFolder.string());
}

}  // namespace plumopal::drive
