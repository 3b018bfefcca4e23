#pragma once

#include <optional>
#include <vector>

#include "pet/rooms/toy_rewards.h"

namespace plumopal {

struct ToysInventory {
  /// In the order in which they were won.
  std::vector<EToyRewards> ToysList;
};

/// The toys that the player has won, kept in the preferences.
namespace ToysInventoryController {

inline constexpr char TOYS_INVENTORY_PREFS_KEY[] = "TOYS_INVENTORY";

/// A damaged record counts as empty.
std::vector<EToyRewards> GetToys();
/// Saves at once. A kind that is owned already changes nothing.
void AddToy(EToyRewards toy);

}  // namespace ToysInventoryController

namespace ToyReward {

/// A kind that the player does not own; none once the collection is complete.
std::optional<EToyRewards> GetRandomToy();

}  // namespace ToyReward
}  // namespace plumopal
