#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace plumopal::drive {

/// Where to press for a target, in the engine's pixels from the bottom left.
///
/// A target is "X,Y" in pixels from the top left, or the name, tag or component class of an active object on the
/// screen. "Parent/Child" narrows by any ancestor and "name#2" is the third match; those that would take a press come
/// first, and otherwise the order is the hierarchy's.
std::optional<Vec2> TryLocate(std::string_view target);
/// Throws DriverError when there is no such target.
Vec2 Locate(std::string_view target);

/// Something that would take a press, in pixels from the top left.
struct Target {
  std::string name;  ///< Singles it out among the others.
  Vec2 center;       ///< Or the nearest point at which a press reaches it.
  Vec2 size;
};

std::vector<Target> ListTargets();

}  // namespace plumopal::drive
