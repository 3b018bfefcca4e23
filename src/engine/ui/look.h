#pragma once

namespace plumopal {

/// How the colours of a picture are changed.
enum class Look { Normal, Grey, Gold };

}  // namespace plumopal
