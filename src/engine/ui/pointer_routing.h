#pragma once

namespace plumopal {

/// The main loop's side: tells the `PointerHandler`s what the pointer has done in this frame.
void RoutePointer();

}  // namespace plumopal
