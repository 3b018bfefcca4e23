#pragma once

#include <optional>
#include <string>

#include "engine/time/task.h"

namespace plumopal {

namespace platform {
class StreamResolver;
}

/// Turns an episode's address, a bundled file or a page of the video site, into an address that the video player
/// can open.
class PlayerLinkCreator {
 public:
  /// Resolves on a worker task and goes on with the result on the main thread. Every failure (an address that is
  /// refused, the site, no MP4 stream) costs one log line and gives none; the task itself never fails.
  Task<std::optional<std::string>> GetLink(std::string videoUrl) const;
};

/// What GetLink does on its worker, with the resolver given. Blocks.
std::optional<std::string> FindPlayerLink(platform::StreamResolver& resolver, const std::string& videoUrl);

}  // namespace plumopal
