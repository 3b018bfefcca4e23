#include "peak_memory.h"

#include <fstream>
#include <string>

namespace plumopal::bench {

std::uint64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  constexpr std::uint64_t kKibibyte = 1024;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoull(line.substr(line.find_first_not_of(" \t", 6))) * kKibibyte;
  }
  return 0;
}

bool ResetPeakResidentBytes() {
  // "5" asks the kernel to set the peak to the present size.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}

}  // namespace plumopal::bench
