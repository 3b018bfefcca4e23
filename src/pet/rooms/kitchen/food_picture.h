#pragma once

#include <string>

namespace plumopal {

/// The sprite of the food with that id, as the kitchen shows it.
inline std::string FoodPicture(const std::string& id) { return "StoreIcons/food/" + id; }

}  // namespace plumopal
