#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class Text;

/// The banner that announces a level.
class NextLevelUI final : public Component {
 public:
  struct Setup {
    Ref<Text> nextLevelText;
    /// Takes the trigger "Play" and raises the event "ended".
    Ref<Animator> animator;
  };

  explicit NextLevelUI(const Setup& setup) : _parts(setup) {}

  void Show(int level);

  Event<> AnimationEnded;

 private:
  void OnCreate() override;

  Setup _parts;
};

}  // namespace plumopal
