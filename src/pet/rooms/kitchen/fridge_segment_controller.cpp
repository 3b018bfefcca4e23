/*
 * Places a shelf by its index: with `y` at 300 and a height of 200, shelves 0, 1 and 2 stand at
 * 500, 300 and 100.
 */
#include "pet/rooms/kitchen/fridge_segment_controller.h"

#include "engine/ui/element.h"

namespace plumopal {

void FridgeSegmentController::Set(float y, int index) {
  Owner().SetLocalPosition({0, y - Height() * static_cast<float>(index - 1), 0});
}

float FridgeSegmentController::Height() const { return Element::Of(Owner()).Size().y; }

}  // namespace plumopal
