#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The JSON texts of the two saved records, `MProfile` and `MInventory`.
namespace plumopal::Serializer {

template <class Record>
std::string Serialize(const Record& record);

/// A missing key leaves its field at the default and an unknown key is skipped. Any other damage, a value of the
/// wrong type included, is logged, reported to the analytics and answered with nothing.
template <class Record>
std::optional<Record> Deserialize(std::string_view text);

}  // namespace plumopal::Serializer
