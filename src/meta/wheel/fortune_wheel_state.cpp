/*
 * Keeps the day's spin count, its times and an unpaid prize in the preferences. `Load` restores
 * them, `CountSpin` and `CheckTime` change them in memory, and the caller must call `Save` to keep
 * the change.
 */
#include "meta/wheel/fortune_wheel_state.h"

#include <string_view>

#include "engine/system/prefs.h"
#include "core/time/packed_date.h"

namespace plumopal {
namespace {

constexpr std::string_view NextFreeSpinPref = "FWNextFreeSpin";
constexpr std::string_view NextMaxSpinPref = "FWNextMaxSpin";
constexpr std::string_view CurrentSpinsPref = "FWCurrentSpins";
constexpr std::string_view OwedPrizePref = "FWOwedPrize";

DateTime LoadTime(std::string_view key, DateTime now) {
  // A time that is missing or cannot be read becomes `now`, which counts as a day already ended.
  return PackedDate::Parse(Prefs().GetString(key)).value_or(now);
}

}  // namespace

FortuneWheelState FortuneWheelState::Load(DateTime now) {
  FortuneWheelState state{.timeFirst = LoadTime(NextFreeSpinPref, now), .timeLast = LoadTime(NextMaxSpinPref, now)};
  state.spinnedTimes = state.timeFirst > now ? Prefs().GetInt(CurrentSpinsPref) : 0;
  state.owed = ParseWheelReward(Prefs().GetString(OwedPrizePref));
  return state;
}

void FortuneWheelState::Save() const {
  Prefs().SetString(NextFreeSpinPref, PackedDate::ToText(timeFirst));
  Prefs().SetString(NextMaxSpinPref, PackedDate::ToText(timeLast));
  Prefs().SetInt(CurrentSpinsPref, spinnedTimes);
  if (owed) {
    Prefs().SetString(OwedPrizePref, ToText(*owed));
  } else {
    Prefs().DeleteKey(OwedPrizePref);
  }
}

void FortuneWheelState::CountSpin(DateTime now) {
  const DateTime dayLater = now.AddHours(kSpinCooldownHours);
  // Later spins leave the end alone: with spins at 10:00 and 20:00, the day still ends at 10:00
  // tomorrow.
  if (spinnedTimes == 0) timeFirst = dayLater;
  timeLast = dayLater;
  ++spinnedTimes;
}

bool FortuneWheelState::CheckTime(DateTime now) {
  // With no spins counted there is nothing to reset, so repeated checks report a new day once.
  if (timeFirst > now || spinnedTimes == 0) return false;
  spinnedTimes = 0;
  return true;
}

}  // namespace plumopal
