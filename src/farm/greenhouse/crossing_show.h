#pragma once

#include <array>
#include <functional>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;

/// The start of a crossing as the player sees it: the machine sucks up both seedlings and whirls them in its globe.
class CrossingShow final : public Component {
 public:
  /// What the animator moves a seedling by: first up from its pot, then round the globe.
  struct Ride {
    Ref<Object> lift;
    Ref<Object> seat;
  };

  struct Setup {
    std::array<Ride, 2> rides;
    /// Has the trigger "Cross", and then raises the events "swirl" and "end".
    Ref<Animator> animator;
  };

  explicit CrossingShow(const Setup& setup) : _rides(setup.rides), _animator(setup.animator) {}

  void Play(Object& firstSeedling, Object& secondSeedling, std::function<void()> onEnd);

 private:
  void Carry(Object& seedling, const Ride& ride);

  std::array<Ride, 2> _rides;
  Ref<Animator> _animator;
};

}  // namespace plumopal
