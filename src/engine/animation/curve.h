#pragma once

#include <initializer_list>

#include "engine/animation/clip.h"

namespace plumopal {

/// A number that follows another, such as a height along a distance: keys joined by the eases of the animator's
/// tracks. It holds the first value before the first key and the last after the last; without keys it is 0.
class Curve {
 public:
  struct Key {
    float at = 0;
    float value = 0;
    Ease ease = Ease::Smooth;  ///< Of the way to this key from the one before.
  };

  Curve() = default;
  /// In order of `at`.
  Curve(std::initializer_list<Key> keys);

  float Evaluate(float at) const;

 private:
  Track _track;
};

}  // namespace plumopal
