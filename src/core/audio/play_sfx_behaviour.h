#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace plumopal {

/// Plays an effect when its state is entered: one of its clips at random, or the chosen one for a loop.
class PlaySfxBehaviour final : public StateHook {
 public:
  struct Setup {
    std::vector<std::string> clips;  ///< Resource paths.
    float volume = 0;                ///< In decibels.
    int priority = 0;
    bool looped = false;
    int index = 0;
    /// Makes a loop choose at random too.
    bool random = false;
  };

  explicit PlaySfxBehaviour(Setup setup) : _setup(std::move(setup)) {}

  void OnStateEnter(Animator& animator) override;

 private:
  const std::string& ChooseClip() const;

  Setup _setup;
};

}  // namespace plumopal
