#pragma once

#include "engine/ui/widgets.h"

namespace plumopal {

/// Throws that many scraps of colour and stars out of the middle of the parent. They fall, fade and remove themselves.
void ThrowConfetti(UiParent parent, int count, float speed = 900);

}  // namespace plumopal
