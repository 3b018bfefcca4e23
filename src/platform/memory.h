#pragma once

namespace plumopal::platform {

/// Hands what the heap holds free back to the system, where the C library can. Costs a few milliseconds: for moments
/// when the screen is covered anyway, such as a scene change.
void ReturnFreedMemory();

}  // namespace plumopal::platform
