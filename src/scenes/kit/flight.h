#pragma once

#include <memory>

#include "engine/ui/widgets.h"

namespace plumopal {

class Sprite;

/// Tosses that many copies of a picture out of the middle of the parent. One by one they swoop to `goal`, an element
/// of any overlay, and remove themselves.
void SendFlying(UiParent parent, const std::shared_ptr<const Sprite>& picture, int count, float size, Object& goal);

}  // namespace plumopal
