#pragma once

// The panels in which the player buys for a bed and sells from it.
namespace plumopal {

class Object;
class PlantStore;
class SellScript;

/// A market stall that rises from the bottom edge. A single trade stands on the screen's centre line.
PlantStore& AddPlantStore(Object& scene);
SellScript& AddSellDialog(Object& scene);

}  // namespace plumopal
