/*
 * Returns PLUMOPAL_VERSION as a string, so compiling fixes the version.
 */
#include "platform/app_info.h"

namespace plumopal::platform {

std::string GameVersion() { return PLUMOPAL_VERSION; }

}  // namespace plumopal::platform
