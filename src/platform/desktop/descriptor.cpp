/*
 * Closes a descriptor with its owner and writes to files and sockets alike.
 */
#include "platform/desktop/descriptor.h"

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plumopal::platform {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // Moving onto itself would otherwise close the number and then lose it.
  if (this != &other) {
    if (IsOpen()) close(_number);
    _number = std::exchange(other._number, -1);
  }
  return *this;
}

Descriptor::~Descriptor() {
  if (IsOpen()) close(_number);
}

bool Descriptor::WriteAll(std::string_view bytes) const {
  struct stat status {};
  // send works on sockets only, and write has no flag against SIGPIPE, so the kind decides the
  // call.
  const bool isSocket = fstat(_number, &status) == 0 && S_ISSOCK(status.st_mode);
  while (!bytes.empty()) {
    const ssize_t written =
        isSocket ? send(_number, bytes.data(), bytes.size(), MSG_NOSIGNAL) : write(_number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A call may take only part: after 4 of 10 bytes, the loop goes on with the other 6.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace plumopal::platform
