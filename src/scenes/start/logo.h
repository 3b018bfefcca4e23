#pragma once

#include "engine/ui/widgets.h"

namespace plumopal {

/// The game's name, about 830 units wide. A wave runs through its letters, which can drop in one by one first.
Element& AddLogo(UiParent parent, const Placement& placement, bool dropsIn);

}  // namespace plumopal
