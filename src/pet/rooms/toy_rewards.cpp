/*
 * Pairs each toy with its name as text and hands the table out as a span, for code that turns enum
 * values into names or back.
 */
#include "pet/rooms/toy_rewards.h"

namespace plumopal {

template <>
std::span<const EnumMember<EToyRewards>> MembersOf() {
  using enum EToyRewards;
  // Static because the span only points at the array, which must outlive the call. A new toy needs
  // a line here too; in the enum it goes last, as saved numbers would otherwise shift.
  static constexpr EnumMember<EToyRewards> kMembers[] = {
      {BALL, "BALL"},
      {BEAR, "BEAR"},
      {BEAR_SMALL, "BEAR_SMALL"},
      {CAR, "CAR"},
      {CHAIR, "CHAIR"},
      {CLOCK, "CLOCK"},
      {DARTS, "DARTS"},
      {BOARD, "BOARD"},
      {GLOBUS, "GLOBUS"},
      {KAKTUS, "KAKTUS"},
      {KUBIKI, "KUBIKI"},
      {DOLLS, "DOLLS"},
      {LAMP, "LAMP"},
      {FROG, "FROG"},
      {MALBERT, "MALBERT"},
      {PENAL, "PENAL"},
      {PICTURE, "PICTURE"},
      {PIRAMIDS, "PIRAMIDS"},
      {RABBIT, "RABBIT"},
      {SHIP, "SHIP"},
      {SOVA, "SOVA"},
      {SOVA_SMALL_GREEN, "SOVA_SMALL_GREEN"},
      {SOVA_SMALL_YELLOW, "SOVA_SMALL_YELLOW"},
      {SOVA_SMALL_BLUE, "SOVA_SMALL_BLUE"},
      {SOVA_SMALL_RED, "SOVA_SMALL_RED"},
      {STAR_AND_MOON, "STAR_AND_MOON"},
      {STITCH, "STITCH"},
      {SURPRISE_BOX, "SURPRISE_BOX"},
      {TABURET, "TABURET"},
      {FLOWER, "FLOWER"},
  };
  return kMembers;
}

}  // namespace plumopal
