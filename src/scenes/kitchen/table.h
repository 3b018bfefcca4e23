#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace plumopal {

class Animator;
class Collider;
class InputController;
class Object;
class PlateController;

/// Stands an add button and a place for food on the anchor of a plate.
PlateController& AddPlate(Object& anchor, Collider* mouth);

/// Makes a tap on the hot spot send the add buttons into a hop, to show the player where to tap instead.
void PointToPlates(InputController& hotSpot, const std::vector<Ref<PlateController>>& plates);

/// The hand that shows how food is dragged from the anchor up to the mouth, once "hunger" is set.
Animator& AddFeedingHand(Object& anchor);

/// Pictures of the plates at the screen's edge, under a button that leads back. They slide in while "IsOpened" is set.
Animator& AddFridgeTray(Object& room, const std::vector<Ref<PlateController>>& plates);

}  // namespace plumopal
