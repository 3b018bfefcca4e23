/*
 * Changes scenes one at a time: cover the screen, load, uncover. LoadSceneAsync only notes the
 * request and starts RunRequests if it is not running yet. There is one slot for the next scene,
 * so a new request overwrites one that has not been taken.
 */
#include "core/plumo_scene_manager.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "core/constants/scene_name.h"

namespace plumopal {
namespace {

// A listener added during the raise is removed with the others, so it does not wait for the next
// change.
void RaiseOnce(Event<>& event) {
  event.Raise();
  event.RemoveAllListeners();
}

}  // namespace

void PlumoSceneManager::OnCreate() {
  // A second manager stops here, before it becomes persistent.
  if (!BecomeInstance()) return;
  Owner().MakePersistent();
  _overlay->SetActive(false);
}

void PlumoSceneManager::LoadSceneAsync(std::string scene, bool withProgressBar) {
  _prevScene = Scenes::ActiveName();
  _nextScene = std::move(scene);
  _withProgressBar = withProgressBar;
  if (!IsBusy()) _sequence = StartRoutine(RunRequests());
}

void PlumoSceneManager::LoadPrevScene() { LoadSceneAsync(_prevScene.empty() ? SceneName::LIVINGROOM : _prevScene); }

Routine PlumoSceneManager::RunRequests() {
  while (!_nextScene.empty()) {
    _overlay->SetActive(true);
    _slider->Owner().SetActive(_withProgressBar);
    _slider->SetValue(0);
    co_await Fade("FadeIn");

    // The slot is emptied before the load begins, so a request made during the load or the fade
    // out stays in it and gives the loop another pass.
    co_await Load(std::exchange(_nextScene, {}));
    RaiseOnce(OnSceneLoaded);

    co_await Fade("FadeOut");
    _overlay->SetActive(false);
    RaiseOnce(OnFadeOutComplete);
    RaiseOnce(OnFadeInComplete);
  }
}

Routine PlumoSceneManager::Fade(const char* state) {
  _animator->SetTrigger(state);
  // The trigger does not put the animator into the state at once. Until it gets there,
  // NormalizedTime belongs to another state, so both conditions are needed.
  do {
    co_await NextFrame();
  } while (!_animator->IsInState(state) || _animator->NormalizedTime() < 1);
}

Routine PlumoSceneManager::Load(std::string scene) {
  const auto load = Scenes::LoadAsync(std::move(scene));
  while (!load->isDone) {
    _slider->SetValue(load->progress);
    co_await NextFrame();
  }
  // The loop ends without showing the last progress, so the bar is filled here.
  _slider->SetValue(1);
}

}  // namespace plumopal
