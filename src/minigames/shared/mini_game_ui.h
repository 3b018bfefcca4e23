#pragma once

#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class Button;
class Canvas;
class Image;
class Text;

/// A minigame's heads-up display. The game writes the four numbers and the display follows.
class MiniGameUi final : public Component {
 public:
  /// An icon with a number, or one picture for each life.
  enum class EHealthType { DEFAULT, EGGS };

  struct Setup {
    bool needLevelIndicator = false;
    EHealthType healthType = EHealthType::DEFAULT;
    Ref<Canvas> mainCanvas;
    Ref<Button> pauseButton;
    Ref<Animator> healthIconAnimator;
    Ref<Animator> coinIconAnimator;
    Ref<Object> levelIndicatorObj;
    /// The icon and the number of the `DEFAULT` display.
    Ref<Object> healthValue;
    Ref<Object> healthEggs;
    std::vector<Ref<Image>> healthEggsList;
    Ref<Text> healthValueText;
    Ref<Text> coinValueText;
    Ref<Text> scoreValueText;
    Ref<Text> levelValueText;
  };

  explicit MiniGameUi(Setup setup) : _parts(std::move(setup)) {}

  void Show();
  void Hide();

  Observable<int> health;
  Observable<int> coins;
  Observable<int> score;
  Observable<int> level;
  Event<> onPauseButtonClick;

 private:
  void OnCreate() override;
  void SetHealthEggs(int value);

  Setup _parts;
};

/// Keeps the text at the number for as long as the text lives.
void ShowNumber(const Observable<int>& number, Text& text);

}  // namespace plumopal
