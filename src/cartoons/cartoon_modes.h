#pragma once

#include <cstdint>

namespace plumopal {

/// What a viewing is paid with.
enum class ECartoonPayment : std::uint8_t { FREE, ADS };

/// Whether an episode plays from its downloaded file or is streamed.
enum class ECartoonTranslation { OFFLINE, ONLINE };

}  // namespace plumopal
