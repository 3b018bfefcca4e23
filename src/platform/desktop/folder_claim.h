#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/descriptor.h"

namespace plumopal::platform {

/// A data folder held by the one game that plays on it, so that two games never write the same saves. The claim is a
/// lock on the file "game.lock", which ends with the process however it ends, and the local socket "links.socket",
/// on which later starts hand over their links. The socket takes only the same user (mode 0600, checked again on each
/// connection).
class FolderClaim {
 public:
  FolderClaim(FolderClaim&&) noexcept = default;
  FolderClaim& operator=(FolderClaim&&) = delete;
  ~FolderClaim();

  /// The listening socket; its connections are the later starts.
  int Socket() const { return _socket.Number(); }

 private:
  friend std::optional<FolderClaim> ClaimOrHandOver(const std::filesystem::path&, const std::string&);
  FolderClaim(Descriptor lock, Descriptor socket, std::filesystem::path socketPath);

  // In this order, so that the socket closes while the lock is still held.
  Descriptor _lock;
  Descriptor _socket;
  std::filesystem::path _socketPath;
};

/// Claims `folder`, which must exist. When another game holds it, hands `link` to that game instead, or, when
/// `link` is empty, asks it to come to the front, and returns nothing. Throws PlatformError when that game refuses
/// the link, does not answer or runs as another user, and when the folder can be neither claimed nor reached.
std::optional<FolderClaim> ClaimOrHandOver(const std::filesystem::path& folder, const std::string& link);

/// Whether the process at the other end of a local socket runs as this one's user.
bool IsSameUser(int connection);

/// What a later start sends, and what the game that holds the folder answers.
namespace HandOver {
inline constexpr std::string_view kTaken = "ok";
inline constexpr std::string_view kRefused = "refused";
}  // namespace HandOver

}  // namespace plumopal::platform
