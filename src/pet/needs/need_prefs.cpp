/*
 * Keeps each need's level, the time of leaving and the sleep flag in the preferences, so that an
 * absence can be settled on the next return.
 */
#include "pet/needs/need_prefs.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/time/prefs_date_time_wrapper.h"
#include "pet/needs/need.h"

namespace plumopal::NeedPrefs {
namespace {

constexpr std::string_view kLeftAtKey = "StartOffTime";
constexpr std::string_view kAsleepKey = "canSleep";

std::string LevelKey(ENeedType type) { return fmt::format("{}_need", NameOf(type)); }

}  // namespace

float SavedLevel(const MNeed& need) {
  const float level = Prefs().GetFloat(LevelKey(need.Type), static_cast<float>(need.DefaultValue));
  // Pulls a stored value into range: 130 is read as 100, and -5 as 0.
  return std::clamp(level, 0.0f, ANeed::MaxLevel);
}

void SaveLevel(ENeedType type, float level) { Prefs().SetFloat(LevelKey(type), level); }

void SaveTimeOfLeaving() { PrefsDateTimeWrapper::SetNowDateTime(kLeftAtKey); }

TimeSpan TimeAway() {
  // One reading of the clock: the instant between two would already cost every need a point.
  const DateTime now = Application::Now();
  // With `now` as the fallback, a missing time of leaving gives a span of zero.
  const DateTime leftAt = PrefsDateTimeWrapper::GetDateTime(kLeftAtKey, now);
  if (leftAt > now) return {};
  return now - leftAt;
}

bool IsAsleep() {
  const std::string text = Prefs().GetString(kAsleepKey);
  // Takes both spellings; anything else, an empty text included, means awake.
  return text == "True" || text == "true";
}

void SaveAsleep(bool isAsleep) { Prefs().SetString(kAsleepKey, isAsleep ? "True" : "False"); }

}  // namespace plumopal::NeedPrefs
