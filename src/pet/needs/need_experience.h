#pragma once

#include "core/model/enums.h"

namespace plumopal {

/// Pays for an accepted raise: by the whole point after the main tutorial, and a fixed reward a step during it.
void GrantNeedExperience(ENeedType raised, float pointsAdded);

}  // namespace plumopal
