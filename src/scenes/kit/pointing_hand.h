#pragma once

#include "engine/ui/widgets.h"

namespace plumopal {

/// A hand that taps the middle of its parent element, again and again, and lets presses through.
Element& AddTappingHand(UiParent parent, std::string name = "hand");

/// The same over the scene, wherever the anchor is on the screen. It shows while the object returned is active.
Object& AddPointingHand(Object& anchor);

/// A hand that slides to and fro in the middle of its parent, as Animators/Ui/`gesture` moves it, and lets presses
/// through. It shows whenever the parent is enabled anew, until the first press.
Element& AddSwipingHand(UiParent parent, std::string_view gesture);

}  // namespace plumopal
