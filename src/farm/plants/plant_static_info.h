#pragma once

#include <string_view>

#include "core/model/currency_price.h"
#include "core/model/enums.h"

namespace plumopal {
struct MGeneticsItem;
}

/// What the configuration says about plants and crossings, with defaults for ids that it does not list.
namespace plumopal::PlantStaticInfo {

inline constexpr MCurrencyPrice DEFAULT_HELP_BUY_PRICE = MCurrencyPrice::CreatePremiumPrice(400);

EPlantCategory Category(std::string_view plantId);
inline bool IsSimplePlant(std::string_view id) { return Category(id) == EPlantCategory::SIMPLE; }
inline bool IsUniquePlant(std::string_view id) { return Category(id) == EPlantCategory::UNIQUE; }
inline bool IsHybridPlant(std::string_view id) { return Category(id) == EPlantCategory::HYBRID; }
inline bool IsTutorialPlant(std::string_view id) { return Category(id) == EPlantCategory::TUTORIAL; }

// In seconds.
int GrowTime(std::string_view plantId);
int DryTime(std::string_view plantId);

/// The crossing that yields the hybrid, or null.
const MGeneticsItem* GetHybrid(std::string_view hybridId);
/// The crossing of the two seeds in either order, or null.
const MGeneticsItem* GetGeneticPair(std::string_view seedId0, std::string_view seedId1);
/// In seconds; 0, and an error in the log, for an unknown seed.
int GetGeneticLengthForSeeds(std::string_view seedId0, std::string_view seedId1);
/// What a hint at one of the hybrid's parents costs.
MCurrencyPrice GetHybridHelpPrice(std::string_view hybridId);

}  // namespace plumopal::PlantStaticInfo
