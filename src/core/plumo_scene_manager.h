#pragma once

#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace plumopal {

class Animator;
class ProgressBar;

/// Changes the scene behind a fade. It survives scene loads.
class PlumoSceneManager final : public Singleton<PlumoSceneManager> {
 public:
  struct Setup {
    /// Active from a request until the screen is uncovered. It keeps the pointer from all that is behind it.
    Ref<Object> overlay;
    Ref<ProgressBar> slider;
    /// Has the triggers "FadeIn" and "FadeOut", and states of those names that hold their last pose.
    Ref<Animator> animator;
  };

  explicit PlumoSceneManager(const Setup& setup)
      : _overlay(setup.overlay), _slider(setup.slider), _animator(setup.animator) {}

  /// Of the requests made while the screen is being covered, the last one's scene is loaded. One made later than
  /// that covers the screen again as soon as the load before it has ended.
  void LoadSceneAsync(std::string scene, bool withProgressBar = false);
  /// Back to the scene that was active at the last request, or to the living room.
  void LoadPrevScene();
  /// From a request until the screen is uncovered.
  bool IsBusy() const { return _sequence.IsActive(); }

  // In the order in which they are raised. Each forgets its listeners once it has been raised.

  /// The new scene is active and still covered.
  Event<> OnSceneLoaded;
  Event<> OnFadeOutComplete;
  Event<> OnFadeInComplete;

 private:
  void OnCreate() override;

  Routine RunRequests();
  Routine Fade(const char* state);
  Routine Load(std::string scene);

  Ref<Object> _overlay;
  Ref<ProgressBar> _slider;
  Ref<Animator> _animator;
  std::string _prevScene;
  std::string _nextScene;
  bool _withProgressBar = false;
  Subscription _sequence;
};

}  // namespace plumopal
