#pragma once

#include "farm/beds/garden_bed.h"

namespace plumopal {

class ButtonCanvasScript;
class FarmGardenBed;

ButtonCanvasScript& AddButtonCanvas(Object& scene);
/// What any bed at that anchor needs: its overlay, which is added to the canvas, and the way to make its plants.
GardenBed::Setup AddBedParts(Object& anchor, ButtonCanvasScript& canvas);
/// With its weeds, potion plate and sprinkler. The anchor has the child "earth".
FarmGardenBed& AddFarmBed(Object& anchor, ButtonCanvasScript& canvas);

}  // namespace plumopal
