#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace plumopal {

class Button;
class ProgressBar;

/// Offers, for a few seconds and three times at most, to go on after a game over.
class ContinueForAdsScript final : public Component {
 public:
  struct Setup {
    Ref<Object> thisCanvas;
    Ref<ProgressBar> slider;
    Ref<Button> yesButton;
    Ref<Button> closeButton;
    float autoCloseTime = 5;  ///< In seconds of game time.
  };

  explicit ContinueForAdsScript(const Setup& setup) : _parts(setup) {}

  /// Declines at once when the offers are used up.
  void Show();
  bool IsShown() const { return _parts.thisCanvas->IsActive(); }
  void ResetUsedCount() { _usedCount = 0; }
  void SetWatchAdsCallback(std::function<void()> action) { _watchAdsCallback = std::move(action); }
  void SetCloseWindowCallback(std::function<void()> action) { _closeWindowCallback = std::move(action); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Cancel();
  void Continue();
  void Hide();

  Setup _parts;
  std::function<void()> _watchAdsCallback;
  std::function<void()> _closeWindowCallback;
  float _time = 0;  ///< Left on the countdown.
  int _usedCount = 0;
};

}  // namespace plumopal
