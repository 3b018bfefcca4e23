#pragma once

#include "core/model/enums.h"

namespace plumopal {

/// The toys of the child's room. Saves hold them by number.
enum class EToyRewards {
  BALL,
  BEAR,
  BEAR_SMALL,
  CAR,
  CHAIR,
  CLOCK,
  DARTS,
  BOARD,
  GLOBUS,
  KAKTUS,
  KUBIKI,
  DOLLS,
  LAMP,
  FROG,
  MALBERT,
  PENAL,
  PICTURE,
  PIRAMIDS,
  RABBIT,
  SHIP,
  SOVA,
  SOVA_SMALL_GREEN,
  SOVA_SMALL_YELLOW,
  SOVA_SMALL_BLUE,
  SOVA_SMALL_RED,
  STAR_AND_MOON,
  STITCH,
  SURPRISE_BOX,
  TABURET,
  FLOWER,
};

template <>
std::span<const EnumMember<EToyRewards>> MembersOf();

}  // namespace plumopal
