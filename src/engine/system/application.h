#pragma once

#include <string>

#include "platform/date_time.h"
#include "platform/services.h"
#include "engine/base/math.h"
#include "engine/reactive/event.h"

/// The running program and the device that it runs on.
namespace plumopal::Application {

const platform::Services& Platform();
const platform::AppInfo& Info();

/// The device's local date and time.
DateTime Now();
/// In pixels, and never less than 1 by 1.
Vec2 ScreenSize();

/// In frames a second; 60 until it is set.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Raised for a link opened while the game runs. The link that started it is the platform's `links.LaunchLink`.
Event<std::string>& LinkOpened();

/// Ends the run after this frame.
void Quit();
bool WantsToQuit();

/// The main loop's side: before anything else of a run.
void Begin(const platform::Services& services);

}  // namespace plumopal::Application
