#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

/// Turns a tool's touches, which come with every frame, into strokes at a steady pace. Cleaning then takes as long at
/// any frame rate, and a tool that is held still cleans nothing.
class Scrubbing final : public Component {
 public:
  /// `period` is the least time between two strokes, in seconds.
  explicit Scrubbing(float period) : _period(period) {}

  /// Its object is touching the pet now.
  void Touch();

  Event<> OnStroke;

 private:
  float _period;
  double _nextStrokeTime = 0;
  std::optional<Vec3> _lastStrokePlace;
};

}  // namespace plumopal
