/*
 * Keeps the run's settings and the platform services, which `Begin` must supply before `Info`,
 * `Now` or `ScreenSize` can reach them through `Platform`.
 */
#include "engine/system/application.h"

#include <optional>

#include "platform/clock.h"
#include "platform/window.h"
#include "engine/base/run_local.h"

namespace plumopal::Application {
namespace {

struct State {
  std::optional<platform::Services> services;
  int targetFrameRate = 60;
  bool wantsToQuit = false;
  Event<std::string> linkOpened;
};

RunLocal<State> state;

}  // namespace

// NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws before the platform is set, as it should.
const platform::Services& Platform() { return state->services.value(); }
const platform::AppInfo& Info() { return Platform().app; }
DateTime Now() { return Platform().clock.Now(); }

Vec2 ScreenSize() {
  const platform::PixelSize size = Platform().window.Size();
  // A window without area, 0 by 0, counts as 1 by 1, so that dividing by a side stays possible.
  return Vec2(std::max(size.width, 1), std::max(size.height, 1));
}

int TargetFrameRate() { return state->targetFrameRate; }
void SetTargetFrameRate(int rate) { state->targetFrameRate = std::max(rate, 1); }
Event<std::string>& LinkOpened() { return state->linkOpened; }
// Only raises the flag that `WantsToQuit` reports, so the caller goes on running.
void Quit() { state->wantsToQuit = true; }
bool WantsToQuit() { return state->wantsToQuit; }
void Begin(const platform::Services& services) { state->services.emplace(services); }

}  // namespace plumopal::Application
