/*
 * Builds argument lists for exec, and waits for or stops child processes, giving each ending as
 * one signed number.
 */
#include "process/child_program.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <sys/wait.h>

namespace plumopal::process {

std::vector<char*> ArgumentVector(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// An exit with 3 gives 3, and an end by SIGKILL gives -9.
int ExitStatus(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -WTERMSIG(waitStatus); }

int WaitForChild(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return ExitStatus(status);
}

int StopChild(pid_t child, Reach reach, std::chrono::milliseconds grace) {
  // A negative pid addresses a process group, so Reach::Group needs a child that leads one.
  const pid_t target = reach == Reach::Group ? -child : child;
  kill(target, SIGTERM);
  const auto giveUp = std::chrono::steady_clock::now() + grace;
  int status = 0;
  // Zero means still running. The call that sees the end also reaps the child, so its pid must not
  // be waited for again.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      kill(target, SIGKILL);
      return WaitForChild(child);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ExitStatus(status);
}

}  // namespace plumopal::process
