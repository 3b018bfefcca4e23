#pragma once

#include <string>
#include <string_view>

#include "core/json/json_data_util.h"
#include "core/model/currency_price.h"
#include "core/model/enums.h"

/// What several records of the configuration share. The readers throw `JsonError`.
namespace plumopal::RecordFields {

[[noreturn]] void Refuse(std::string_view key, std::string_view reason);

/// The member of that name, read from `key`.
template <class E>
E Named(std::string_view key, std::string_view name) {
  const std::optional<E> value = ParseEnum<E>(name);
  if (!value) Refuse(key, "the name is missing or unknown");
  return *value;
}

/// A field that must hold a member's exact name.
template <class E>
E Enum(const Json& node, std::string_view key) {
  return Named<E>(key, JsonDataUtil::String(node, key));
}

/// The currency must be there; the amount is 0 when it is not.
MCurrencyPrice Price(const Json& node, std::string_view currencyKey = "currency", std::string_view amountKey = "price");

/// The path of the sprite that shows a food, a piece of clothing or a plant.
inline std::string StoreIcon(std::string_view id) { return std::string("StoreIcons/").append(id); }

}  // namespace plumopal::RecordFields
