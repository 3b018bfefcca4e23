#pragma once

#include <vector>

#include "engine/base/math.h"

namespace plumopal {

class Object;

/// A press in progress. Points are in pixels from the bottom left.
struct Press {
  Vec2 position;
  Vec2 start;
  /// Whether the pointer is still on the object that has the press.
  bool isOver = true;
};

/// A second base for a component that wants the pointer, on an interface element or on a scene object with a collider.
///
/// A press lands on the topmost element under the pointer or, when there is none, on the nearest collider that has
/// someone to tell. It goes to that object or its nearest ancestor with a handler, and there to every handler that
/// is running. It stays with that object to the end, unless the object is deactivated or destroyed.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Press& /*press*/) {}
  /// In each frame in which the pointer has moved.
  virtual void OnPointerDrag(const Press& /*press*/) {}
  /// The pointer has left the object, or the press is about to be taken away.
  virtual void OnPointerExit(const Press& /*press*/) {}
  /// Wherever the pointer is.
  virtual void OnPointerUp(const Press& /*press*/) {}
  /// After `OnPointerUp`, when the pointer is on the object.
  virtual void OnPointerClick(const Press& /*press*/) {}
  /// False hands the turn on to the handlers above.
  virtual bool OnWheel(float /*notches*/) { return false; }

  /// Asked as a press on this object or below it begins and moves, until someone says yes; the nearest is asked first.
  /// When an ancestor claims it, the object that had the press gets an exit and an up, and no click.
  virtual bool ClaimsPress(const Press& /*press*/) const { return false; }
  /// False while a press would do nothing. It still stops here.
  virtual bool IsInteractable() const { return true; }

  /// The running handlers on the object.
  static std::vector<PointerHandler*> On(const Object& object);
  /// The object or its nearest ancestor with a running handler, or null.
  static Object* NearestOwner(Object* object);

 protected:
  virtual ~PointerHandler() = default;
};

}  // namespace plumopal
