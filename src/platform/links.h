#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plumopal::platform {

/// The longest link that the game takes from outside, in bytes.
inline constexpr std::size_t kLongestLink = 2048;

/// Whether `text` is a link to this game: a `plumopal:` address of at most kLongestLink bytes with no control
/// character. Every link that comes from outside passes here before the game sees it.
bool IsGameLink(std::string_view text);

/// The links that open the game, from the system or from a later start of the game on the same data folder.
class Links {
 public:
  virtual ~Links() = default;

  /// The link that started the game; empty for none, and for one that IsGameLink refused.
  virtual const std::string& LaunchLink() const = 0;
  /// The oldest link opened while the game runs and not taken yet. Main thread only: the engine takes them each frame.
  virtual std::optional<std::string> TakeOpened() = 0;
};

}  // namespace plumopal::platform
