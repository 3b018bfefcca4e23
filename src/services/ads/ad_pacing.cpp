/*
 * Answers whether an advertisement may be shown, by two separate rules. The one for room changes
 * keeps its count and time in memory, while the one for sleep reads its count and first date from
 * the preferences, so that limit outlasts a run.
 */
#include "services/ads/ad_pacing.h"

#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/model/game_model.h"
#include "core/time/packed_date.h"

namespace plumopal {
namespace {

constexpr std::string_view PREFS_ADS_SLEEP_FIRST = "FIRST_SLEEP_ADS_TIME";
constexpr std::string_view PREFS_ADS_SLEEP_COUNT = "SLEEP_ADS_COUNT";
constexpr int kSleepAdsPerDay = 5;

}  // namespace

bool TransitionAdPacing::IsDue() const {
  const ModelDocument& model = GameModel::Data();
  // Either limit is enough. With limits of 3 changes and 5 minutes, the third change is due after
  // one minute, and the first is due after five.
  return _currentTransition >= model.AdsOnSceneTransitionEach ||
         _lastTransitionTime.AddMinutes(model.AdsOnSceneTransitionTime) <= Application::Now();
}

void TransitionAdPacing::Restart() {
  _currentTransition = 0;
  _lastTransitionTime = Application::Now();
}

bool SleepAdLimit::Allows() {
  if (Prefs().GetInt(PREFS_ADS_SLEEP_COUNT) < kSleepAdsPerDay) return true;
  const DateTime first = PackedDate::Parse(Prefs().GetString(PREFS_ADS_SLEEP_FIRST)).value_or(DateTime::Min());
  // A first date of 10:00 still blocks at exactly 10:00 the next day and gives way just after.
  if (first == DateTime::Min() || first.AddDays(1) >= Application::Now()) return false;
  Prefs().DeleteKey(PREFS_ADS_SLEEP_COUNT);
  Prefs().DeleteKey(PREFS_ADS_SLEEP_FIRST);
  return true;
}

}  // namespace plumopal
