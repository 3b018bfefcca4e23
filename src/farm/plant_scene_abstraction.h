#pragma once

namespace plumopal {
class GardenBed;
class PlantStore;
}  // namespace plumopal

/// Lets beds and plants work in whichever scene they stand in.
namespace plumopal::PlantSceneAbstraction {

bool IsFarm();
bool IsGreenhouse();
/// Null in any other scene.
PlantStore* GetStore();

/// Offers seeds for an empty bed.
void OpenStore(GardenBed& bed);
/// Offers potions for a growing plant, on the farm only.
void OpenBufs(GardenBed& bed);
void CloseStore();

}  // namespace plumopal::PlantSceneAbstraction
