#pragma once

#include <fstream>
#include <string>

#include <fmt/core.h>

namespace plumopal::bench {

/// The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg gives it.
inline std::string LoadAverage() {
  std::string one;
  std::string five;
  std::string fifteen;
  std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

}  // namespace plumopal::bench
