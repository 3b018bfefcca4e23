#include "platform/desktop/desktop_links.h"

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/platform_error.h"

namespace plumopal::platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a later start may take to send its line, so that a stuck one cannot keep the others waiting.
constexpr auto kSendingTime = std::chrono::seconds(1);

/// The one line that a later start sent, without its newline, before it closed its side. Nothing for a message that
/// is longer than any link, is not one whole line, or takes too long.
std::optional<std::string> ReadLine(int connection) {
  const auto giveUp = Clock::now() + kSendingTime;
  std::string message;
  char buffer[512];
  while (message.size() <= kLongestLink + 1) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
    pollfd wait{.fd = connection, .events = POLLIN};
    const int ready = poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    message.append(buffer, static_cast<std::size_t>(got));
  }
  if (!message.ends_with('\n') || message.size() > kLongestLink + 1) return std::nullopt;
  message.pop_back();
  return message;
}

}  // namespace

DesktopLinks::DesktopLinks(FolderClaim claim, const std::string& launchLink, Hooks hooks)
    : _claim(std::move(claim)), _hooks(std::move(hooks)) {
  if (IsGameLink(launchLink)) {
    _launchLink = launchLink;
  } else if (!launchLink.empty()) {
    Log::Warning("Ignoring the launch link: it is no plumopal: link");
  }
  int stop[2];
  if (pipe2(stop, O_CLOEXEC) != 0) throw PlatformError("cannot make a pipe for the links' thread");
  _stopReader = Descriptor(stop[0]);
  _stopWriter = Descriptor(stop[1]);
  _listener = std::thread([this] { Listen(); });
}

DesktopLinks::~DesktopLinks() {
  _stopWriter.WriteAll("x");
  _listener.join();
}

std::optional<std::string> DesktopLinks::TakeOpened() {
  const std::lock_guard lock(_mutex);
  while (!_arrived.empty()) {
    std::string line = std::move(_arrived.front());
    _arrived.pop_front();
    _hooks.raise();
    if (!line.empty()) return line;
  }
  return std::nullopt;
}

void DesktopLinks::Listen() {
  for (;;) {
    pollfd waits[] = {{.fd = _claim.Socket(), .events = POLLIN}, {.fd = _stopReader.Number(), .events = POLLIN}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      Log::Error("Stopped listening for links: {}", std::generic_category().message(errno));
      return;
    }
    if (waits[1].revents != 0) return;
    if ((waits[0].revents & POLLIN) == 0) continue;
    const Descriptor connection(accept4(_claim.Socket(), nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.IsOpen()) Answer(connection);
  }
}

void DesktopLinks::Answer(const Descriptor& connection) {
  const std::optional<std::string> line =
      IsSameUser(connection.Number()) ? ReadLine(connection.Number()) : std::nullopt;
  const bool isTaken = line && (line->empty() || IsGameLink(*line));
  if (isTaken) {
    const std::lock_guard lock(_mutex);
    _arrived.push_back(*line);
  } else {
    // What was sent is not repeated: it could be anything.
    Log::Warning("Refused what a later start sent: it is no plumopal: link");
  }
  connection.WriteAll(std::string(isTaken ? HandOver::kTaken : HandOver::kRefused) + "\n");
  if (isTaken) _hooks.wake();
}

}  // namespace plumopal::platform
