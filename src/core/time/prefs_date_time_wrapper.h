#pragma once

#include <string_view>

#include "platform/date_time.h"
#include "engine/system/application.h"

/// Local times in the preferences store, as "MM/dd/yyyy HH:mm:ss".
namespace plumopal::PrefsDateTimeWrapper {

void SetDateTime(std::string_view key, DateTime time);
void SetNowDateTime(std::string_view key);
/// Also reads a date written day first. A missing key or an unreadable text gives the fallback.
DateTime GetDateTime(std::string_view key, DateTime fallback = Application::Now());

}  // namespace plumopal::PrefsDateTimeWrapper
