#pragma once

#include <string>

#include "engine/ui/widgets.h"

namespace plumopal {

/// Plumo itself in a square of the interface, performing one state of Animators/portrait over and over.
Image& AddPortrait(UiParent parent, const Placement& placement, std::string performance);

}  // namespace plumopal
