#pragma once

#include <cstdint>

namespace plumopal::bench {

/// The most memory that the process has held resident so far, in bytes (VmHWM in /proc/self/status).
std::uint64_t PeakResidentBytes();

/// Lowers that peak to what is resident now, so that what follows is measured alone. False when the kernel refuses.
bool ResetPeakResidentBytes();

}  // namespace plumopal::bench
