#pragma once

#include "platform/preferences.h"

namespace plumopal {

/// The preferences store. The engine saves its urgent changes after the frame that made them, and all of them at once
/// on pause and quit.
platform::Preferences& Prefs();

/// The main loop's side: once a frame.
void SavePrefsAfterFrame();

}  // namespace plumopal
