#include "platform/desktop/folder_claim.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/desktop/descriptor.h"
#include "platform/log.h"
#include "platform/platform_error.h"

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kLockName = "game.lock";
constexpr std::string_view kSocketName = "links.socket";
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr int kWaitingStarts = 8;
/// How long a later start keeps trying to reach a game that holds the folder but does not listen yet or any more.
constexpr auto kPatience = 5s;
constexpr auto kRetryPause = 50ms;
/// How long the game may take to answer one hand-over.
constexpr timeval kAnswerTime{.tv_sec = 3, .tv_usec = 0};
constexpr std::size_t kLongestAnswer = 64;

std::string Cause() { return std::generic_category().message(errno); }

/// A local socket's address holds about a hundred bytes. The socket of a folder with a longer path is reached through
/// a descriptor of the folder, which `folder` keeps open.
class SocketAddress {
 public:
  explicit SocketAddress(const fs::path& folder) {
    std::string path = (folder / kSocketName).string();
    if (path.size() >= sizeof(_address.sun_path)) {
      _folder = Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      path = fmt::format("/proc/self/fd/{}/{}", _folder.Number(), kSocketName);
    }
    _address.sun_family = AF_UNIX;
    std::memcpy(_address.sun_path, path.c_str(), path.size() + 1);
  }

  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&_address); }
  static socklen_t Size() { return sizeof(sockaddr_un); }

 private:
  Descriptor _folder;
  sockaddr_un _address{};
};

/// Nothing when another process holds the lock.
std::optional<Descriptor> TryLock(const fs::path& folder) {
  const fs::path path = folder / kLockName;
  Descriptor lock(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnlyMode));
  if (!lock.IsOpen())
    throw PlatformError(fmt::format("cannot lock the data folder \"{}\": {}", folder.string(), Cause()));
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw PlatformError(fmt::format("cannot lock the data folder \"{}\": {}", folder.string(), Cause()));
}

/// Only while holding the lock, which says that a socket already there was left by a game that has ended.
Descriptor Listen(const fs::path& folder) {
  const fs::path path = folder / kSocketName;
  unlink(path.c_str());
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const SocketAddress address(folder);
  // Until `listen`, every connection is refused, so no one else can slip in before the mode is set.
  const bool isListening = socket.IsOpen() && bind(socket.Number(), address.Get(), SocketAddress::Size()) == 0 &&
                           chmod(path.c_str(), kOwnerOnlyMode) == 0 && listen(socket.Number(), kWaitingStarts) == 0;
  if (!isListening) {
    throw PlatformError(fmt::format("cannot open the socket in the data folder \"{}\": {}", folder.string(), Cause()));
  }
  return socket;
}

/// The answer of the game that listens on the folder's socket, or nothing when no one answered.
std::optional<std::string> Send(const fs::path& folder, const std::string& link) {
  const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const SocketAddress address(folder);
  if (!socket.IsOpen() || connect(socket.Number(), address.Get(), SocketAddress::Size()) != 0) return std::nullopt;
  // In a folder that others can write to, whoever holds the lock and the socket may be someone else: the link and the
  // player's wish to play are not theirs.
  if (!IsSameUser(socket.Number())) {
    throw PlatformError(fmt::format("the data folder \"{}\" is held by another user", folder.string()));
  }
  setsockopt(socket.Number(), SOL_SOCKET, SO_RCVTIMEO, &kAnswerTime, sizeof(kAnswerTime));
  setsockopt(socket.Number(), SOL_SOCKET, SO_SNDTIMEO, &kAnswerTime, sizeof(kAnswerTime));
  // A refusal can come before the whole line has gone, so the answer is read whatever the sending gave.
  socket.WriteAll(link + "\n");
  shutdown(socket.Number(), SHUT_WR);

  std::string answer;
  char buffer[kLongestAnswer];
  while (answer.size() < kLongestAnswer) {
    const ssize_t got = recv(socket.Number(), buffer, sizeof(buffer), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  if (answer.ends_with('\n')) answer.pop_back();
  if (answer != HandOver::kTaken && answer != HandOver::kRefused) return std::nullopt;
  return answer;
}

}  // namespace

bool IsSameUser(int connection) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

FolderClaim::FolderClaim(Descriptor lock, Descriptor socket, fs::path socketPath)
    : _lock(std::move(lock)), _socket(std::move(socket)), _socketPath(std::move(socketPath)) {}

FolderClaim::~FolderClaim() {
  // While the lock is still held, so that the socket of a game that has just started is never taken away.
  if (_lock.IsOpen()) unlink(_socketPath.c_str());
}

std::optional<FolderClaim> ClaimOrHandOver(const fs::path& folder, const std::string& link) {
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    if (std::optional<Descriptor> lock = TryLock(folder)) {
      return FolderClaim(std::move(*lock), Listen(folder), folder / kSocketName);
    }
    if (const std::optional<std::string> answer = Send(folder, link)) {
      if (*answer == HandOver::kTaken) return std::nullopt;
      throw PlatformError(fmt::format("the game that plays on \"{}\" refused the link", folder.string()));
    }
    if (std::chrono::steady_clock::now() > giveUp) {
      throw PlatformError(fmt::format("another game plays on \"{}\" and does not answer", folder.string()));
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace plumopal::platform
