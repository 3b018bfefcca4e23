#include "platform/desktop/system_browser.h"

#include <array>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace plumopal::platform {

bool SystemBrowser::Launch(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Cannot open {}: {}: {}", url, program, std::generic_category().message(error));
    return false;
  }
  // The child may live as long as the browser, and so longer than the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace plumopal::platform
