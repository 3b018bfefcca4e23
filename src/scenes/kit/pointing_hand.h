#pragma once

#include "engine/ui/widgets.h"

namespace plumopal {

/// A hand that taps the middle of its parent element, again and again, and lets presses through.
Element& AddTappingHand(UiParent parent, std::string name = "hand");

/// The same over the scene, wherever the anchor is on the screen. It shows while the object returned is active.
Object& AddPointingHand(Object& anchor);

}  // namespace plumopal
