/*
 * Calls `field` once for each key and its member, so the callable passed in decides whether a
 * record is written or read. The serializer's callables choose an overload by the member's type,
 * and a member that is itself a record comes back to a `Visit` here, which is how nested records
 * are walked. Keys and members are paired by hand, so a member without a line here is neither
 * saved nor loaded.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "core/state/inventory_record.h"
#include "core/state/profile_record.h"

/// The keys of each saved record, in the order in which they are written. One list serves reading and writing.
namespace plumopal::SavedFields {

// Lets one body serve both directions. Writing passes a const record, so T is `const MProfile` and
// the fields arrive const; reading passes a mutable one, whose fields can be assigned.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// The key texts are the format of existing saves. After a key is renamed, an old save's value is
// skipped as unknown and the field keeps its default.
void Visit(MaybeConst<MProfile> auto& record, auto field) {
  field("level", record.level);
  field("currency", record.currency);
  field("premiumCurrency", record.premiumCurrency);
  field("ticketCurrency", record.ticketCurrency);
  field("xp", record.xp);
  field("levelXp", record.levelXp);
  field("bonuses", record.bonuses);
  field("achievments", record.achievments);
  field("events", record.events);
  field("deviceToken", record.deviceToken);
  field("country", record.country);
}

void Visit(MaybeConst<MInventory> auto& record, auto field) {
  field("food", record.food);
  field("appliedClothes", record.appliedClothes);
  field("purchasedClothes", record.purchasedClothes);
  field("cartoons", record.cartoons);
  field("downloadedCartoons", record.downloadedCartoons);
  field("gardenBeds", record.gardenBeds);
  field("greenhousePar", record.greenhousePar);
  field("seeds", record.seeds);
  field("purchasedHelps", record.purchasedHelps);
}

// An overload must be declared before the serializer's templates, which call `SavedFields::Visit`
// by its qualified name and so find no later one.
void Visit(MaybeConst<GardenbedConfig::AllParams> auto& record, auto field) {
  field("plantParams", record.plantParams);
  field("weedParams", record.weedParams);
  field("bufsParams", record.bufsParams);
}

void Visit(MaybeConst<GardenbedConfig::PlantParams> auto& record, auto field) {
  field("plantId", record.plantId);
  field("plantedAt", record.plantedAt);
  field("lastWateringAt", record.lastWateringAt);
  field("lastSecondsChange", record.lastSecondsChange);
  field("secondsTillGrowUp", record.secondsTillGrowUp);
  field("growUpEventExecuted", record.growUpEventExecuted);
}

void Visit(MaybeConst<GardenbedConfig::WeedParams> auto& record, auto field) {
  field("weedAppearTime", record.weedAppearTime);
}

void Visit(MaybeConst<GardenbedConfig::BufsParams> auto& record, auto field) {
  field("hasGrowPotion", record.hasGrowPotion);
  field("hasWaterPotion", record.hasWaterPotion);
  field("hasWeedPotion", record.hasWeedPotion);
  field("hasAutoWatering", record.hasAutoWatering);
  field("autoWateringAppearTime", record.autoWateringAppearTime);
}

void Visit(MaybeConst<GreenhouseParams> auto& record, auto field) {
  field("seedId0", record.seedId0);
  field("seedId1", record.seedId1);
  field("geneticStartTime", record.geneticStartTime);
}

void Visit(MaybeConst<MGrowHelp> auto& record, auto field) {
  field("plantId", record.plantId);
  field("firstBuy", record.firstBuy);
  field("secondBuy", record.secondBuy);
}

}  // namespace plumopal::SavedFields
