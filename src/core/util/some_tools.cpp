/*
 * Formats seconds as minutes and seconds of at least two digits, so that 3675 gives "61:15".
 */
#include "core/util/some_tools.h"

#include <fmt/core.h>

namespace plumopal::SomeTools {

std::string SecondsToTimeString(int seconds, bool showZero) {
  if (seconds < 0 || (seconds == 0 && !showZero)) return "";
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace plumopal::SomeTools
