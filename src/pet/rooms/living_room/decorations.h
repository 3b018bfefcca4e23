#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// The things in the living room that are only there to be played with.
namespace plumopal {

class Animator;
class AudioClip;
class InputController;

/// The seasonal props, each of which gives the pet its own little fright.
class HalloweenController final : public Component {
 public:
  struct Prop {
    Ref<InputController> input;
    Ref<Animator> animator;
    std::string propTrigger;
    std::string petTrigger;
  };

  struct Setup {
    Ref<Animator> plumo;
    std::vector<Prop> props;
    std::vector<std::shared_ptr<const AudioClip>> scaredSounds;  ///< At least one.
  };

  explicit HalloweenController(Setup setup);

 private:
  void OnStart() override;
  /// Never the same one twice running, when there is a choice.
  const std::shared_ptr<const AudioClip>& GetPseudorandomAudio();

  Ref<Animator> _plumo;
  std::vector<Prop> _props;
  std::vector<std::shared_ptr<const AudioClip>> _scaredSounds;
  int _prevClip = -1;
};

/// A tap on the garland switches its lights to their next pattern.
class GirlandaBehavior final : public Component {
 public:
  struct Setup {
    Ref<InputController> ic;
    std::vector<Ref<Animator>> animators;
  };

  explicit GirlandaBehavior(Setup setup) : _ic(setup.ic), _animators(std::move(setup.animators)) {}

 private:
  void OnStart() override;

  Ref<InputController> _ic;
  std::vector<Ref<Animator>> _animators;
};

/// A tap plays the state "click" of the animator on its object.
class MiscDecorationClick final : public Component {
 public:
  explicit MiscDecorationClick(Ref<InputController> input) : _input(input) {}

 private:
  void OnStart() override;

  Ref<InputController> _input;
};

}  // namespace plumopal
