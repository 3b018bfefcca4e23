#pragma once

#include <string>

namespace plumopal::SomeTools {

/// "01:15" for 75; the minutes go on beyond 59. Empty for a negative time, and for 0 unless `showZero`.
std::string SecondsToTimeString(int seconds, bool showZero);

}  // namespace plumopal::SomeTools
