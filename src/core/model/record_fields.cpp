/*
 * Holds the error and the price reader that the record constructors share: refusing "span" gives a
 * message that starts with the quoted key, then a colon and the reason.
 */
#include "core/model/record_fields.h"

#include <fmt/core.h>

namespace plumopal::RecordFields {

void Refuse(std::string_view key, std::string_view reason) { throw JsonError(fmt::format("\"{}\": {}", key, reason)); }

MCurrencyPrice Price(const Json& node, std::string_view currencyKey, std::string_view amountKey) {
  return {Enum<ECurrency>(node, currencyKey), JsonDataUtil::Int(node, amountKey)};
}

}  // namespace plumopal::RecordFields
