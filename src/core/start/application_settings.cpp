/*
 * Applies the screen and frame rate settings and makes the tracking request when the component is
 * created.
 */
#include "core/start/application_settings.h"

#include <algorithm>

#include "platform/window.h"
#include "engine/system/application.h"
#include "services/links/att_manager.h"

namespace plumopal {
namespace {

constexpr int kLowestFrameRate = 60;

}  // namespace

void ApplicationSettings::OnCreate() {
  platform::Window& window = Application::Platform().window;
  window.SetKeepAwake(true);
  // A display at 144 Hz gets 144 frames; one that reports 30 gets 60.
  Application::SetTargetFrameRate(std::max(window.RefreshRate(), kLowestFrameRate));
  ATTManager::RequestTracking();
}

}  // namespace plumopal
