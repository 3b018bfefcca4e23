#pragma once

#include <string>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;

/// A tool that stays away until the tutorial drops it into the scene.
class FarmTool : public Component {
 public:
  struct Setup {
    /// Has the states "Visible", "Hidden", "Shaking" and "Falling".
    Ref<Animator> animator;
    /// A resource path.
    std::string fallSound;
  };

  explicit FarmTool(Setup setup) : _animator(setup.animator), _fallSound(std::move(setup.fallSound)) {}

  void Show();
  void Hide();
  /// Draws the player's eye to it.
  virtual void Shake();
  /// Only while it is hidden.
  void FallFromTop();

 protected:
  void OnStart() override;

 private:
  Ref<Animator> _animator;
  std::string _fallSound;
};

/// Takes the weeds and the plants that are thrown away.
class Basket final : public FarmTool {
 public:
  using FarmTool::FarmTool;
};

}  // namespace plumopal
