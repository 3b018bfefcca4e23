#include "core/start/splash_screen.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "core/constants/scene_name.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

/// How far ahead of the bar its goal always is, so that it never stands still.
constexpr float kCreep = 0.01f;
constexpr float kEagerness = 6;
constexpr float kFullest = 0.95f;

}  // namespace

void SplashScreen::OnStart() {
  NeedsManager::Check(*this, [this] { OnLoadSuccess(); });
}

void SplashScreen::OnLoadSuccess() {
  _loading = Scenes::LoadAsync(NeedsManager::CanSleep() ? SceneName::BEDROOM : SceneName::LIVINGROOM);
}

void SplashScreen::OnFrame() {
  if (!_loading) return;
  const float value = _loadProgress->Value();
  const float target = std::max(value + kCreep, _loading->progress);
  _loadProgress->SetValue(std::min(Lerp(value, target, Time::Delta() * kEagerness), kFullest));
}

}  // namespace plumopal
