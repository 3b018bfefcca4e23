#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

// What the player can see and press right now, for tests and tools. In pixels from the bottom left.
namespace plumopal {

class Object;

struct PressTarget {
  Object* object = nullptr;
  Rect rect;
  /// A point at which a press really reaches it: as near to the middle of the rectangle as could be found.
  Vec2 point;
};

/// The part of the screen that the object's element or colliders cover or, when it has neither, those below it.
/// Nothing when it is inactive, hidden, clipped away or off the screen.
std::optional<Rect> ScreenRectOf(const Object& object);

/// Nothing when no press can reach the object, or when a press would do nothing.
std::optional<PressTarget> FindPressTarget(Object& object);

/// Every object that would take a press, in hierarchy order.
std::vector<PressTarget> PressTargets();

/// Every text that is drawn on the screen, without its tags, in hierarchy order.
std::vector<std::string> TextsOnScreen();

}  // namespace plumopal
