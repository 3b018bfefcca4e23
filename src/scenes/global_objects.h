#pragma once

#include <vector>

#include "core/start/global_objects.h"

namespace plumopal {

/// All that lasts for the whole run, in the order in which it is created.
std::vector<GlobalObject> ListGlobalObjects();

}  // namespace plumopal
