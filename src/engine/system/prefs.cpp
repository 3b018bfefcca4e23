#include "engine/system/prefs.h"

#include "platform/clock.h"
#include "engine/base/run_local.h"
#include "engine/system/application.h"

namespace plumopal {
namespace {

/// A full disk is not tried, and logged, sixty times a second.
constexpr double kRetrySeconds = 10;

RunLocal<double> nextAttempt;

}  // namespace

platform::Preferences& Prefs() { return Application::Platform().preferences; }

void SavePrefsAfterFrame() {
  const double now = Application::Platform().clock.Seconds();
  if (now >= *nextAttempt && !Prefs().FlushUrgent()) *nextAttempt = now + kRetrySeconds;
}

}  // namespace plumopal
