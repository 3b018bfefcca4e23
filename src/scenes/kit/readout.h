#pragma once

#include <string>

#include "scenes/kit/style.h"

namespace plumopal {

/// A cream pill with an icon on its left end.
struct Readout {
  Image& pill;
  Image& icon;
  Text& number;
};

Readout AddReadout(UiParent parent, const std::string& name, const std::string& icon, Vec2 size = {140, 56});

}  // namespace plumopal
