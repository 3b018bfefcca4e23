#pragma once

#include <optional>

#include "engine/base/math.h"

// What lies under a point of the screen, in pixels from the bottom left.
namespace plumopal {

class Element;
class Object;

/// The topmost element there that stops the pointer: one with an image or a `PointerHandler`. Null when there is none.
Element* ElementAt(Vec2 screenPoint);

bool IsPointerOverInterface();

/// The object, of the interface or the scene, to whose handlers a press there would go. Null when there is none.
Object* HandlerAt(Vec2 screenPoint);

/// The point of the element's plane there, in its object's own space; `Object::ToWorld` makes it a place to drag to.
/// Nothing when the element is on no canvas that a camera sees, or is seen edge on.
std::optional<Vec2> LocalPointAt(const Element& element, Vec2 screenPoint);

}  // namespace plumopal
