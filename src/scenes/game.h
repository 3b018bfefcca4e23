#pragma once

namespace plumopal {

/// Defines every scene and asks for the first. Call it once an `Engine` exists.
void StartGame();

}  // namespace plumopal
