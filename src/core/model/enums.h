#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The configuration names these by member and the saves by number, so neither may change.
namespace plumopal {

/// Coins, crystals and tickets.
enum class ECurrency : std::uint8_t { NORMAL, PREMIUM, TICKET };

enum class ENeedType : std::uint8_t { TOILET, HUNGRY, TIREDNESS, JOY, WASH, TEETH };

enum class EWardrobeItemSlot { Head, Face, Body, Legs, Arms, Neck };

enum class ESeedType : std::uint8_t { STANDARD, HYBRID, TUTORIAL };

enum class EPlantCategory { SIMPLE, UNIQUE, HYBRID, TUTORIAL };

enum class EAchievType : std::uint8_t { BRONZE, SILVER, GOLD };

enum class EDailyTask {
  GROW_FOOD,
  GAIN_EXP,
  GET_NEXT_LEVEL,
  WASH_BODY,
  WASH_TEETH,
  EAT_FOOD,
  FILL_FUN_NEED,
  FILL_FOOD_NEED,
  FILL_TOILET_NEED,
  FILL_SLEEP_NEED,
  FILL_ALL_NEEDS,
  PLAY_MINIGAME,
  WATCH_CARTOON,
  SPIN_FORTUNE_WHEEL,
};

enum class EDailyTaskDifficulty { EASY, NORMAL, HARD };

enum class EDailyRewardType {
  COIN,
  CRYSTAL,
  TICKET,
  EXP,
  NEED_FUN,
  NEED_FOOD,
  NEED_SLEEP,
  NEED_ALL,
  FOOD,
  CLOTHES,
  PREMIUM_CLOTHES = 11,
  TOY,
};

namespace NeedsTypeExtension {
constexpr bool IsMain(ENeedType type) { return type != ENeedType::TEETH; }
}  // namespace NeedsTypeExtension

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

/// Every member of one of the enumerations above, in order.
template <class E>
std::span<const EnumMember<E>> MembersOf();

/// Empty for a number that is no member.
template <class E>
std::string_view NameOf(E value) {
  for (const EnumMember<E>& member : MembersOf<E>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

/// The member of exactly that name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember<E>& member : MembersOf<E>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace plumopal
