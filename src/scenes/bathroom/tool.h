#pragma once

#include <string>
#include <string_view>

#include "pet/rooms/bathroom/tool_glide.h"

namespace plumopal {

class Dragger;

/// From a held tool to the far side of the pet, in metres.
inline constexpr float kToolReach = 1.5f;

struct Tool {
  /// While it is held, its up axis points from the camera through the pointer.
  Object& body;
  Dragger& dragger;
};

/// Makes the room's node of that name something to carry in front of the pet. `hint` is a graph for `AnimateProp`,
/// which knows the node as "look".
Tool AddTool(Object& room, const std::string& name, std::string_view hint, const ToolGlide::Setup& glide);

}  // namespace plumopal
