#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace plumopal {

using ColorChannel = float Color::*;

/// The channel that a property such as "color.r" names; null unless it is one of the colour called `color`.
constexpr ColorChannel FindColorChannel(std::string_view property, std::string_view color) {
  if (!property.starts_with(color)) return nullptr;
  const std::string_view ending = property.substr(color.size());
  if (ending == ".r") return &Color::r;
  if (ending == ".g") return &Color::g;
  if (ending == ".b") return &Color::b;
  return ending == ".a" ? &Color::a : nullptr;
}

}  // namespace plumopal
