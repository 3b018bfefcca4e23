/*
 * Turns a potion's type into a text id, which names its icon and finds its prices in the game
 * data.
 */
#include "farm/bufs_builder.h"

#include "engine/base/missing.h"
#include "core/model/game_model.h"

namespace plumopal::BufsBuilder {
namespace {

constexpr char BASE_PATH[] = "StoreIcons";
// The type's numeric value is the index here, so the order must match that of BufType.
constexpr std::array kIds{"grow_potion", "dry_potion", "weed_potion", "auto_watering"};

const MBuffPrice* PricesOf(BufType type) {
  const MBuffPrice* prices = GameModel::Data().BuffPrices.Find(GetBufId(type));
  if (!prices) Missing::Report("potion price", GetBufId(type));
  return prices;
}

}  // namespace

std::string GetBufId(BufType type) {
  const auto index = static_cast<std::size_t>(type);
  // A value past the table gives an empty id instead of reading out of bounds.
  return index < kIds.size() ? kIds[index] : "";
}

std::string GetBufPath(BufType type) { return std::string(BASE_PATH) + "/" + GetBufId(type); }

MCurrencyPrice GetBufPrice(BufType type) {
  const MBuffPrice* prices = PricesOf(type);
  // The currency stays as configured; a price of 15 becomes 7.
  return prices ? MCurrencyPrice{prices->Price.Currency, prices->Price.Value / 2} : MCurrencyPrice::Free();
}

MCurrencyPrice GetBufForcePrice(BufType type) {
  const MBuffPrice* prices = PricesOf(type);
  return prices ? prices->PremiumPrice : MCurrencyPrice::Free();
}

}  // namespace plumopal::BufsBuilder
