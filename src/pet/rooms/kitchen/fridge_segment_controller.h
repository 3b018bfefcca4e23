#pragma once

#include "engine/scene/object.h"
#include "pet/rooms/kitchen/fridge_food_item.h"

namespace plumopal {

/// One shelf of the fridge, with its two cells. Its object is an element as high as the shelf.
class FridgeSegmentController final : public Component {
 public:
  struct Setup {
    Ref<FridgeFoodItem> leftItem;
    Ref<FridgeFoodItem> rightItem;
  };

  explicit FridgeSegmentController(const Setup& setup) : _leftItem(setup.leftItem), _rightItem(setup.rightItem) {}

  /// Stacks it in its parent: shelf 1 at the height `y`, and each later one below the one before.
  void Set(float y, int index);

  FridgeFoodItem& LeftItem() const { return *_leftItem; }
  FridgeFoodItem& RightItem() const { return *_rightItem; }
  const Vec3& LocalPosition() const { return Owner().LocalPosition(); }
  float Height() const;

 private:
  Ref<FridgeFoodItem> _leftItem;
  Ref<FridgeFoodItem> _rightItem;
};

}  // namespace plumopal
