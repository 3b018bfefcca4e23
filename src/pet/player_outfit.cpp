/*
 * Drops unpurchased items first, except in the wardrobe scene, then dresses the pet in whatever
 * the inventory lists as applied.
 */
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "pet/outfit.h"
#include "pet/player_controller.h"
#include "pet/rooms/wardrobe/wardrobe.h"

namespace plumopal {

void PlayerController::BuildCharacter() {
  if (!GameManager::IsCurrentScene(SceneName::WARDROBE)) Wardrobe::DropUnpurchased();
  _outfit->Dress(GameManager::Inventory().AppliedItems);
}

}  // namespace plumopal
