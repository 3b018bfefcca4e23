#pragma once

#include <limits>
#include <string_view>

namespace plumopal {

class Animator;

/// Paces the hop with which a resting tool asks to be used. The tool's animator waits, switched off, in "StillState".
class ToolHint {
 public:
  /// For each frame in which the tool is wanted.
  void Repeat(Animator& animator, std::string_view state);

 private:
  double _lastJump = std::numeric_limits<double>::lowest();
};

}  // namespace plumopal
