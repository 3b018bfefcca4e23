/*
 * Offers a window that is fed through three observable numbers and answers through three events,
 * without touching the game's state itself.
 */
#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/object.h"

namespace plumopal {

class Button;
class Text;

/// What a minigame shows while it stands still, with the ways on and out.
class MiniGameWindow final : public Component {
 public:
  // The values serve as row numbers in the source file's table of captions and buttons, so both
  // must keep the same order.
  enum class EMiniGameWindowType { PAUSE, GAME_OVER, LEVEL_COMPLETE, GAME_COMPLETE };

  struct Setup {
    Ref<Object> window;
    Ref<Text> windowCaption;
    Ref<Text> coinsCount;
    Ref<Text> scoreCount;
    Ref<Text> highScoreCount;
    Ref<Button> playButton;
    Ref<Button> restartButton;
    Ref<Button> homeButton;
  };

  explicit MiniGameWindow(const Setup& setup) : _parts(setup) {}

  void Show(EMiniGameWindowType type);
  // Leaves the type alone, so a hidden window can be brought back by showing its last type again.
  void Hide() { _parts.window->SetActive(false); }
  bool IsShown() const { return _parts.window->IsActive(); }
  /// The one shown last.
  EMiniGameWindowType Type() const { return _windowType; }

  Observable<int> coins;
  Observable<int> score;
  Observable<int> highScore;
  Event<> onPlayButtonClick;
  Event<> onRestartButtonClick;
  Event<> onHomeButtonClick;

 private:
  void OnCreate() override;

  Setup _parts;
  EMiniGameWindowType _windowType = EMiniGameWindowType::PAUSE;
};

}  // namespace plumopal
