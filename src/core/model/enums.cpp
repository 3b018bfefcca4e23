/*
 * Lists the members of each enumeration with their names, in the tables that NameOf and ParseEnum
 * search. Each function is a specialization of MembersOf, matched to its enumeration by the span
 * type it returns. The compiler does not compare a table with its enumeration: a member left out
 * would have no name and could not be parsed. The arrays are static, so the spans stay valid after
 * the call.
 */
#include "core/model/enums.h"

namespace plumopal {

template <>
std::span<const EnumMember<ECurrency>> MembersOf() {
  using enum ECurrency;
  static constexpr EnumMember<ECurrency> kMembers[] = {{NORMAL, "NORMAL"}, {PREMIUM, "PREMIUM"}, {TICKET, "TICKET"}};
  return kMembers;
}

template <>
std::span<const EnumMember<ENeedType>> MembersOf() {
  using enum ENeedType;
  // ReadNeeds compares the number of needs it has read with the size of this table, so a row added
  // here obliges the configuration to have one more need.
  static constexpr EnumMember<ENeedType> kMembers[] = {
      {TOILET, "TOILET"}, {HUNGRY, "HUNGRY"}, {TIREDNESS, "TIREDNESS"}, {JOY, "JOY"}, {WASH, "WASH"}, {TEETH, "TEETH"},
  };
  return kMembers;
}

template <>
std::span<const EnumMember<EWardrobeItemSlot>> MembersOf() {
  using enum EWardrobeItemSlot;
  // ParseEnum compares names exactly, so the mixed case matters: Head is found and HEAD is not.
  static constexpr EnumMember<EWardrobeItemSlot> kMembers[] = {
      {Head, "Head"}, {Face, "Face"}, {Body, "Body"}, {Legs, "Legs"}, {Arms, "Arms"}, {Neck, "Neck"},
  };
  return kMembers;
}

template <>
std::span<const EnumMember<ESeedType>> MembersOf() {
  using enum ESeedType;
  static constexpr EnumMember<ESeedType> kMembers[] = {
      {STANDARD, "STANDARD"}, {HYBRID, "HYBRID"}, {TUTORIAL, "TUTORIAL"}};
  return kMembers;
}

template <>
std::span<const EnumMember<EPlantCategory>> MembersOf() {
  using enum EPlantCategory;
  // HYBRID and TUTORIAL are seed types too, but under other numbers: HYBRID is 2 here and 1 there.
  static constexpr EnumMember<EPlantCategory> kMembers[] = {
      {SIMPLE, "SIMPLE"},
      {UNIQUE, "UNIQUE"},
      {HYBRID, "HYBRID"},
      {TUTORIAL, "TUTORIAL"},
  };
  return kMembers;
}

template <>
std::span<const EnumMember<EAchievType>> MembersOf() {
  using enum EAchievType;
  static constexpr EnumMember<EAchievType> kMembers[] = {{BRONZE, "BRONZE"}, {SILVER, "SILVER"}, {GOLD, "GOLD"}};
  return kMembers;
}

template <>
std::span<const EnumMember<EDailyTask>> MembersOf() {
  using enum EDailyTask;
  static constexpr EnumMember<EDailyTask> kMembers[] = {
      {GROW_FOOD, "GROW_FOOD"},
      {GAIN_EXP, "GAIN_EXP"},
      {GET_NEXT_LEVEL, "GET_NEXT_LEVEL"},
      {WASH_BODY, "WASH_BODY"},
      {WASH_TEETH, "WASH_TEETH"},
      {EAT_FOOD, "EAT_FOOD"},
      {FILL_FUN_NEED, "FILL_FUN_NEED"},
      {FILL_FOOD_NEED, "FILL_FOOD_NEED"},
      {FILL_TOILET_NEED, "FILL_TOILET_NEED"},
      {FILL_SLEEP_NEED, "FILL_SLEEP_NEED"},
      {FILL_ALL_NEEDS, "FILL_ALL_NEEDS"},
      {PLAY_MINIGAME, "PLAY_MINIGAME"},
      {WATCH_CARTOON, "WATCH_CARTOON"},
      {SPIN_FORTUNE_WHEEL, "SPIN_FORTUNE_WHEEL"},
  };
  return kMembers;
}

template <>
std::span<const EnumMember<EDailyTaskDifficulty>> MembersOf() {
  using enum EDailyTaskDifficulty;
  static constexpr EnumMember<EDailyTaskDifficulty> kMembers[] = {{EASY, "EASY"}, {NORMAL, "NORMAL"}, {HARD, "HARD"}};
  return kMembers;
}

template <>
std::span<const EnumMember<EDailyRewardType>> MembersOf() {
  using enum EDailyRewardType;
  // The index is not the member's number throughout: PREMIUM_CLOTHES is at index 10 with the value
  // 11, and TOY at index 11 with the value 12. NameOf gives an empty name for 10.
  static constexpr EnumMember<EDailyRewardType> kMembers[] = {
      {COIN, "COIN"},
      {CRYSTAL, "CRYSTAL"},
      {TICKET, "TICKET"},
      {EXP, "EXP"},
      {NEED_FUN, "NEED_FUN"},
      {NEED_FOOD, "NEED_FOOD"},
      {NEED_SLEEP, "NEED_SLEEP"},
      {NEED_ALL, "NEED_ALL"},
      {FOOD, "FOOD"},
      {CLOTHES, "CLOTHES"},
      {PREMIUM_CLOTHES, "PREMIUM_CLOTHES"},
      {TOY, "TOY"},
  };
  return kMembers;
}

}  // namespace plumopal
